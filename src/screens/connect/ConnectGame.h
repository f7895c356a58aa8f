#pragma once

#include "screens/frame/PickGame.h"

/// What the Connect games vary beyond their definition.
struct ConnectVariant {
  bool deleteBlocksToggle = false;
};

/// The player draws a path through three or more equal neighbours.
class ConnectGame : public PickGame {
 protected:
  explicit ConnectGame(const GameDefinition& game, const ConnectVariant& variant = {});

 private:
  rules::HexLayout layOutBoard() const override;
  void startGame() override;
  void resumeGame(const SavedGame& /*saved*/) override { enablePickUp(); }

  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override;
  void endGesture(engine::Point point) override;
  void giveUpGesture() override;

  /// Makes the connector lines, one for each two neighbouring cells, hidden until a path shows them.
  void generateField() override;

  /// "L", then the lower and the higher of the two cells' indexes; unique on boards of fewer than 100 cells.
  std::string lineName(GridPoint a, GridPoint b) const;
  engine::DisplayObject& line(GridPoint a, GridPoint b) const;

  /// Shows the line from the path's cell `from` to the next one, in the path's colour.
  void showLine(GridPoint from, GridPoint to) const;

  engine::Sprite* _linesGroup = nullptr;
  rules::Group _touchedTiles;  ///< The path, in the order drawn.

  /// The next cell of the path must be this one or its equal neighbour. It outlasts the gesture, so
  /// a finger that comes down in a gap can still start a path there.
  GridPoint _prevTile;
};
