#pragma once

#include "screens/frame/GameScreen.h"

/// A game in which the player picks the group, on a full board that refills. Nothing is taken by itself.
class PickGame : public GameScreen {
 protected:
  /// Sizes of groups, in tiles.
  struct PickRules {
    int leastGroup = 0;
    int bonusAbove = 0;       ///< Each further tile earns bonus points.
    int extraStarsAbove = 0;  ///< Each further tile earns a star.
  };

  PickGame(const GameDefinition& game, FamilyDefinition family, PickRules pickRules)
      : GameScreen(game, std::move(family)), _rules(pickRules) {}

  /// Deals a full board.
  void ResetTiles();

  /// Makes the move, if `group` is large enough.
  void handleValidPick(const rules::Group& group, GridPoint mergeCell);

  /// Gives input back and tests for the dead end.
  void enablePickUp();

 private:
  void onSettled() override;
  void onInfoBoxClosedAtRest() override { onSettled(); }

  PickRules _rules;
};
