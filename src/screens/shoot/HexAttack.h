#pragma once

#include "screens/shoot/AttackGame.h"

/// Keep merging, or the bad hexagons push in.
class HexAttack final : public AttackGame {
 public:
  HexAttack()
      : AttackGame({.storePrefix = "hexMergeTime",
                    .outcome = Outcome::merge,
                    .scale = NumberScale::plain,
                    .startRange = {1, 7},
                    .noticeDelay = 0.2}) {}
};
