#pragma once

#include "screens/swap/SwapGame.h"

/// Swap powers of two together and they vanish.
class HexSwapClear2048 final : public SwapGame {
 public:
  HexSwapClear2048()
      : SwapGame({.storePrefix = "hexSwapClear2048",
                  .outcome = Outcome::clear,
                  .scale = NumberScale::powersOfTwo,
                  .startRange = {0, 13},
                  .noticeDelay = 0.2},
                 {.belowMaximum = 2}) {}
};
