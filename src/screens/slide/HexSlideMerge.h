#pragma once

#include "screens/slide/SlideGame.h"

/// Lay tiles together and they fuse into the lowest one.
class HexSlideMerge final : public SlideGame {
 public:
  HexSlideMerge()
      : SlideGame({.storePrefix = "hexSlideMerge",
                   .outcome = Outcome::merge,
                   .scale = NumberScale::plain,
                   .startRange = {1, 5},
                   .noticeDelay = 0.2}) {}
};
