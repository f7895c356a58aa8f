/*
 * Sets up a Shoot game on the powers-of-two scale; at full width the first row draws from 0 to 8,
 * leaving out 9.
 */
#pragma once

#include "screens/shoot/ShootGame.h"

/// Shoot powers of two together and they vanish.
class HexShootClear2048 final : public ShootGame {
 public:
  HexShootClear2048()
      : ShootGame({.storePrefix = "hexShootClear2048",
                   .outcome = Outcome::clear,
                   .scale = NumberScale::powersOfTwo,
                   .startRange = {0, 9},
                   .noticeDelay = 0.2},
                  {.firstRowSkips = 1}) {}
};
