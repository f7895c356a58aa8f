#pragma once

#include "screens/drag/DragGame.h"

/// Make neighbours equal with cards and they fuse into the lowest one.
class HexDragMerge final : public DragGame {
 public:
  HexDragMerge()
      : DragGame({.storePrefix = "hexDragMerge",
                  .outcome = Outcome::merge,
                  .scale = NumberScale::plain,
                  .startRange = {1, 11},
                  .noticeDelay = 0.1}) {}
};
