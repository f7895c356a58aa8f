#pragma once

#include "screens/tap/TapGame.h"

/// Touch a group and it fuses into the touched tile.
class HexTapMerge final : public TapGame {
 public:
  HexTapMerge()
      : TapGame({.storePrefix = "hexTapMerge",
                 .outcome = Outcome::merge,
                 .scale = NumberScale::plain,
                 .startRange = {1, 6},
                 .noticeDelay = 0.2}) {}
};
