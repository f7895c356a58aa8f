#pragma once

#include "screens/columns/ColumnsGame.h"

/// Land powers of two together and they vanish.
class HexColumnsClear2048 final : public ColumnsGame {
 public:
  HexColumnsClear2048()
      : ColumnsGame({.storePrefix = "hexColumnsClear2048",
                     .outcome = Outcome::clear,
                     .scale = NumberScale::powersOfTwo,
                     .startRange = {0, 5},
                     .noticeDelay = 0.2}) {}
};
