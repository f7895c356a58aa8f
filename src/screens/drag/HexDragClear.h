#pragma once

#include "screens/drag/DragGame.h"

/// Make neighbours equal with cards and they vanish.
class HexDragClear final : public DragGame {
 public:
  HexDragClear()
      : DragGame({.storePrefix = "hexDragClear",
                  .outcome = Outcome::clear,
                  .scale = NumberScale::plain,
                  .startRange = {1, 11},
                  .noticeDelay = 0.2},
                 {.spareAbove = 0.2}) {}
};
