#pragma once

#include "screens/connect/ConnectGame.h"

/// Draw a path through powers of two and it vanishes.
class HexConnectClear2048 final : public ConnectGame {
 public:
  HexConnectClear2048()
      : ConnectGame({.storePrefix = "hexConnectClear2048",
                     .outcome = Outcome::clear,
                     .scale = NumberScale::powersOfTwo,
                     .startRange = {0, 4},
                     .noticeDelay = 0.1}) {}
};
