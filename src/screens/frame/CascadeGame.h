#pragma once

#include "Sounds.h"
#include "screens/frame/GameScreen.h"

/// A game in which a move changes the board and the groups then take themselves: search, take, settle,
/// search again, until a search finds nothing.
class CascadeGame : public GameScreen {
 protected:
  static constexpr int leastGroup = 3;

  struct CascadeRules {
    double takeDelay = 0.1;  ///< Seconds from a search to the taking of its groups.
    GridPoint (*mergeCell)(std::span<const GridPoint>) = rules::maxPoint;
    const engine::Sound* bonusSound = &Sounds::powerUpSound;  ///< May be null.
    bool bonusEndsStreak = true;
  };

  CascadeGame(const GameDefinition& game, FamilyDefinition family, CascadeRules cascadeRules)
      : GameScreen(game, std::move(family)), _rules(cascadeRules) {}

  /// One search. `Hold::move` must be held; the end of the cascade releases it.
  void checkMatchedTiles();

  virtual void onGroupTaken() {}

  /// The family's closing steps, before the level step and the streak bonus and after them.
  virtual void beforeLevelStep(bool /*tookGroup*/) {}
  virtual void afterStreakBonus() {}

  /// Whether the streak outlives the cascade that is ending.
  virtual bool keepsStreak(bool tookGroup) const { return tookGroup; }

  void resetField() override;
  void removeDeletedTile(GridPoint cell) override;

  /// The streak: the groups taken over consecutive moves that each took one.
  int _amazingCount = 0;

 private:
  void onSettled() override { checkMatchedTiles(); }
  void destroyMatchedTiles(const std::vector<rules::Group>& groups);
  void endCascade();
  void payStreakBonus();

  CascadeRules _rules;
  bool _thereWasMatch = false;
};
