#pragma once

#include "screens/shoot/ShootGame.h"

/// Shoot powers of two together and they add up in the topmost tile.
class HexShootMerge2048 final : public ShootGame {
 public:
  HexShootMerge2048()
      : ShootGame({.storePrefix = "hexShootMerge2048",
                   .outcome = Outcome::merge,
                   .scale = NumberScale::powersOfTwo,
                   .startRange = {0, 7},
                   .noticeDelay = 0.2},
                  {.firstRowSkips = 1}) {}
};
