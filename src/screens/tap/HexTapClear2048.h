#pragma once

#include "screens/tap/TapGame.h"

/// Touch a group of powers of two and it vanishes.
class HexTapClear2048 final : public TapGame {
 public:
  HexTapClear2048()
      : TapGame({.storePrefix = "hexTapClear2048",
                 .outcome = Outcome::clear,
                 .scale = NumberScale::powersOfTwo,
                 .startRange = {0, 6},
                 .noticeDelay = 0.1},
                {.extraStarsAbove = 25, .removalEasing = engine::Easing::linear, .refillFade = 0.25}) {}
};
