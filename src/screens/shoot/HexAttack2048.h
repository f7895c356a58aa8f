#pragma once

#include "screens/shoot/AttackGame.h"

/// Keep merging powers of two, or the bad hexagons push in.
class HexAttack2048 final : public AttackGame {
 public:
  HexAttack2048()
      : AttackGame({.storePrefix = "hexMergeTime2048",
                    .outcome = Outcome::merge,
                    .scale = NumberScale::powersOfTwo,
                    .startRange = {0, 6},
                    .noticeDelay = 0.2}) {}
};
