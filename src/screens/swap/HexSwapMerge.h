#pragma once

#include "screens/swap/SwapGame.h"

/// Swap tiles together and they fuse into the lowest one.
class HexSwapMerge final : public SwapGame {
 public:
  HexSwapMerge()
      : SwapGame({.storePrefix = "hexSwapMerge",
                  .outcome = Outcome::merge,
                  .scale = NumberScale::plain,
                  .startRange = {1, 13},
                  .noticeDelay = 0.2}) {}
};
