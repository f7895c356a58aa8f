#pragma once

#include "screens/tap/TapGame.h"

/// Touch a group of powers of two and it adds up in the touched tile.
class HexTapMerge2048 final : public TapGame {
 public:
  HexTapMerge2048()
      : TapGame({.storePrefix = "hexTapMerge2048",
                 .outcome = Outcome::merge,
                 .scale = NumberScale::powersOfTwo,
                 .startRange = {0, 5},
                 .noticeDelay = 0.1},
                {.extraStarsAbove = 25, .removalEasing = engine::Easing::linear, .refillFade = 0.25}) {}
};
