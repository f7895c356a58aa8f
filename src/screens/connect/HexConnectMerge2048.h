#pragma once

#include "screens/connect/ConnectGame.h"

/// Draw a path through powers of two and it adds up in its last tile.
class HexConnectMerge2048 final : public ConnectGame {
 public:
  HexConnectMerge2048()
      : ConnectGame({.storePrefix = "hexConnectMerge2048",
                     .outcome = Outcome::merge,
                     .scale = NumberScale::powersOfTwo,
                     .startRange = {0, 3},
                     .noticeDelay = 0.2}) {}
};
