#pragma once

#include "screens/swap/SwapGame.h"

/// Swap powers of two together and they add up in the lowest tile.
class HexSwapMerge2048 final : public SwapGame {
 public:
  HexSwapMerge2048()
      : SwapGame({.storePrefix = "hexSwapMerge2048",
                  .outcome = Outcome::merge,
                  .scale = NumberScale::powersOfTwo,
                  .startRange = {0, 12},
                  .noticeDelay = 0.2},
                 {.aboveMinimum = 1, .belowMaximum = 2}) {}
};
