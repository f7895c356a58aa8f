#pragma once

#include "screens/shoot/ShootGame.h"

/// Shoot tiles together and they fuse into the topmost one.
class HexShootMerge final : public ShootGame {
 public:
  HexShootMerge()
      : ShootGame({.storePrefix = "hexShootMerge",
                   .outcome = Outcome::merge,
                   .scale = NumberScale::plain,
                   .startRange = {1, 8},
                   .noticeDelay = 0.2}) {}
};
