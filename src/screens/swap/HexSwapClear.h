/*
 * Supplies only the definition of a swap game, with plain numbers that start at 1 to 14;
 * `SwapGame` plays it.
 */
#pragma once

#include "screens/swap/SwapGame.h"

/// Swap tiles together and they vanish.
class HexSwapClear final : public SwapGame {
 public:
  HexSwapClear()
      : SwapGame({.storePrefix = "hexSwapClear",
                  .outcome = Outcome::clear,
                  .scale = NumberScale::plain,
                  .startRange = {1, 14},
                  .noticeDelay = 0.2}) {}
};
