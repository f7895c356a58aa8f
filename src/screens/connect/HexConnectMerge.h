#pragma once

#include "screens/connect/ConnectGame.h"

/// Draw a path and it fuses into its last tile.
class HexConnectMerge final : public ConnectGame {
 public:
  HexConnectMerge()
      : ConnectGame({.storePrefix = "hexConnectMerge",
                     .outcome = Outcome::merge,
                     .scale = NumberScale::plain,
                     .startRange = {1, 5},
                     .noticeDelay = 0.1}) {}
};
