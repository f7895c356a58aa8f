#pragma once

#include "screens/tap/TapGame.h"

/// Touch a group and it vanishes.
class HexTapClear final : public TapGame {
 public:
  // Supplies only the definition, with plain numbers that start at 1 to 7; the default
  // `TapVariant` applies.
  HexTapClear()
      : TapGame({.storePrefix = "hexTapClear",
                 .outcome = Outcome::clear,
                 .scale = NumberScale::plain,
                 .startRange = {1, 7},
                 .noticeDelay = 0.2}) {}
};
