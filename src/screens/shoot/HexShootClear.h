/*
 * Sets up a Shoot game on the plain scale that clears its groups, with numbers 1 to 9 at full
 * width.
 */
#pragma once

#include "screens/shoot/ShootGame.h"

/// Shoot tiles together and they vanish.
class HexShootClear final : public ShootGame {
 public:
  HexShootClear()
      : ShootGame({.storePrefix = "hexShootClear",
                   .outcome = Outcome::clear,
                   .scale = NumberScale::plain,
                   .startRange = {1, 9},
                   .noticeDelay = 0.2}) {}
};
