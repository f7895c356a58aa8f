#pragma once

#include "screens/frame/CascadeGame.h"
#include "screens/slide/TargetRow.h"

/// The player lays a list of numbers on empty cells in one stroke. Nothing falls and nothing refills.
class SlideGame : public CascadeGame {
 protected:
  explicit SlideGame(const GameDefinition& game);

 private:
  rules::HexLayout layOutBoard() const override;
  void generateField() override { _targetRow = &aboveHeader().add<TargetRow>(board()); }
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  void addToSave(SavedGame& saved) const override;
  bool canResume(const SavedGame& saved) const override;

  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override;
  void endGesture(engine::Point point) override;
  void giveUpGesture() override { inValidMoveReset(); }
  bool canLayOn(GridPoint cell) const;
  void layOn(GridPoint cell);
  void checkValidMove();
  void inValidMoveReset();

  void removeDeletedTile(GridPoint cell) override;
  void afterStreakBonus() override;

  /// Takes the list away, and keeps input closed until the next one has arrived.
  void awaitNextList();
  void checkAvailablePicks();
  void generateToBeDrawnTiles();

  TargetRow* _targetRow = nullptr;
  std::vector<int> _toBeDrawnTiles;    ///< The list on show.
  std::vector<GridPoint> _drawnTiles;  ///< The cells of the unfinished stroke.
  GridPoint _prevTile;                 ///< The next number goes here or on a neighbour.
  bool _isTouchMoved = false;
};
