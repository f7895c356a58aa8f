#pragma once

#include "screens/slide/SlideGame.h"

/// Lay powers of two together and they add up in the lowest tile.
class HexSlideMerge2048 final : public SlideGame {
 public:
  HexSlideMerge2048()
      : SlideGame({.storePrefix = "hexSlideMerge2048",
                   .outcome = Outcome::merge,
                   .scale = NumberScale::powersOfTwo,
                   .startRange = {0, 4},
                   .noticeDelay = 0.2}) {}
};
