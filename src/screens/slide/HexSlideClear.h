/*
 * Sets up a Slide game on the plain scale that clears its groups and starts with numbers 1 to 6.
 */
#pragma once

#include "screens/slide/SlideGame.h"

/// Lay tiles together and they vanish.
class HexSlideClear final : public SlideGame {
 public:
  HexSlideClear()
      : SlideGame({.storePrefix = "hexSlideClear",
                   .outcome = Outcome::clear,
                   .scale = NumberScale::plain,
                   .startRange = {1, 6},
                   .noticeDelay = 0.1}) {}
};
