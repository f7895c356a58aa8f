/*
 * Configures the path game for clearing plain numbers, and turns on the block on the delete toggle
 * that ConnectVariant leaves off by default.
 */
#pragma once

#include "screens/connect/ConnectGame.h"

/// Draw a path and it vanishes.
class HexConnectClear final : public ConnectGame {
 public:
  HexConnectClear()
      : ConnectGame({.storePrefix = "hexConnectClear",
                     .outcome = Outcome::clear,
                     .scale = NumberScale::plain,
                     .startRange = {1, 5},
                     .noticeDelay = 0.2},
                    {.deleteBlocksToggle = true}) {}
};
