/*
 * Defines the plain-number clearing game purely as settings passed to ColumnsGame; the falling,
 * steering and saving are inherited from there.
 */
#pragma once

#include "screens/columns/ColumnsGame.h"

/// Land tiles together and they vanish.
class HexColumnsClear final : public ColumnsGame {
 public:
  HexColumnsClear()
      : ColumnsGame({.storePrefix = "hexColumnsClear",
                     .outcome = Outcome::clear,
                     .scale = NumberScale::plain,
                     .startRange = {1, 6},
                     .noticeDelay = 0.2}) {}
};
