#pragma once

#include "screens/columns/ColumnsGame.h"

/// Land tiles together and they fuse into the lowest one.
class HexColumnsMerge final : public ColumnsGame {
 public:
  HexColumnsMerge()
      : ColumnsGame({.storePrefix = "hexColumnsPlus",
                     .outcome = Outcome::merge,
                     .scale = NumberScale::plain,
                     .startRange = {1, 5},
                     .noticeDelay = 0.2}) {}
};
