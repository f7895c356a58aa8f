#pragma once

#include "screens/shoot/ShootGame.h"
#include "uiObjects/TileHexagonProgress.h"

/// A Shoot game with two meters. Shots without a group fill the one, and a row of bad hexagons pushes in
/// from the top; successive groups fill the other, and the top row goes.
class AttackGame : public ShootGame {
 protected:
  explicit AttackGame(const GameDefinition& game) : ShootGame(game, attackSetup()) {}

 private:
  static Setup attackSetup();

  void generateField() override;
  BoardView::TileFactory tileFactory() const override;
  std::unique_ptr<BonusLabel> makeBonusLabel() const override;
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  void addToSave(SavedGame& saved) const override;

  void onShot() override;
  void onGroupTaken() override;

  /// The streak counts the groups of one shot, through the cascade after a reward as well.
  bool keepsStreak(bool /*tookGroup*/) const override { return true; }
  void beforeLevelStep(bool tookGroup) override;
  void afterStreakBonus() override;

  // Each sets its count, within the meter's limits, and shows it.
  void updateNoMatchProgress(int count);
  void updateSuccessiveMatchesProgress(int count);

  bool hasBadHexagons() const;

  /// The reward: the top row goes.
  void moveTilesUp();

  /// The attack: the last row is lost, the others move down, and bad hexagons fill the top one.
  void moveTilesDown();

  TileHexagonProgress* _progressRedBar = nullptr;
  TileHexagonProgress* _progressGreenBar = nullptr;
  int _noMatchesCount = 0;
  int _successiveMatches = 0;
  bool _isRewarding = false;  ///< The cascade that just ended has started another.
};
