#pragma once

#include "engine/Quad.h"
#include "screens/frame/CascadeGame.h"

/// What the Shoot games vary beyond their definition.
struct ShootVariant {
  /// How many of the range's highest numbers the first row leaves out.
  int firstRowSkips = 0;
};

/// The player aims at a column and shoots the waiting tile up into it. Tiles close up toward the top.
///
/// A definition gives the start range for a board of full width; each column that a narrow screen
/// loses takes one number off its top.
class ShootGame : public CascadeGame {
 protected:
  /// Where the board stands. Heights are in rows.
  struct Placement {
    double rowsAbove = 0;
    double rowsKeptFree = 2.25;  ///< Those above and those for the shooter.
    double spareAbove = 0.2;
  };

  struct Setup {
    FamilyDefinition family;
    CascadeRules cascade;
    Placement placement;
  };

  explicit ShootGame(const GameDefinition& game, const ShootVariant& variant = {})
      : ShootGame(game, shootSetup(), variant) {}
  ShootGame(const GameDefinition& game, const Setup& setup, const ShootVariant& variant = {});

  static Setup shootSetup();

  void generateField() override;
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  void afterStreakBonus() override;
  virtual void onShot() {}

 private:
  rules::HexLayout layOutBoard() const override { return rules::HexLayout::fit(room(_placement)); }
  static rules::HexLayout::Room room(const Placement& placement);
  static GameDefinition fittedToBoard(GameDefinition game, const Placement& placement);
  Burst burst() const override;
  void resetField() override;
  void placeSomeTiles();

  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override { moveTilenBg(point.x); }
  void endGesture(engine::Point point) override;

  /// Aims at the column under `x`.
  void moveTilenBg(double x);
  void aimAt(int column);
  std::optional<int> getLeastEmptyRowofCol() const;
  void fireTile();
  void generateNewMovable();
  void checkAvailablePicks();

  Placement _placement;
  ShootVariant _variant;
  engine::Quad* _movableBg = nullptr;   ///< The aim guide.
  TileHexagon* _movableTile = nullptr;  ///< In the shooter slot.
  int _movableNumber = 0;
  int _movableColumn = 0;  ///< Stays from one game to the next.
};
