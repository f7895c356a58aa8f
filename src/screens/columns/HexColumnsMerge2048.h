#pragma once

#include "screens/columns/ColumnsGame.h"

/// Land powers of two together and they add up in the lowest tile.
class HexColumnsMerge2048 final : public ColumnsGame {
 public:
  HexColumnsMerge2048()
      : ColumnsGame({.storePrefix = "hexColumns2048",
                     .outcome = Outcome::merge,
                     .scale = NumberScale::powersOfTwo,
                     .startRange = {0, 4},
                     .noticeDelay = 0.2}) {}
};
