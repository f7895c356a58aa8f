#pragma once

#include "screens/slide/SlideGame.h"

/// Lay powers of two together and they vanish.
class HexSlideClear2048 final : public SlideGame {
 public:
  HexSlideClear2048()
      : SlideGame({.storePrefix = "hexSlideClear2048",
                   .outcome = Outcome::clear,
                   .scale = NumberScale::powersOfTwo,
                   .startRange = {0, 5},
                   .noticeDelay = 0.2}) {}
};
