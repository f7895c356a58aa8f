#pragma once

#include "screens/frame/CascadeGame.h"
#include "screens/frame/StartPattern.h"

/// Two neighbours trade places. A swap that takes no group stands, and costs points.
class SwapGame : public CascadeGame {
 protected:
  explicit SwapGame(const GameDefinition& game, const StartPattern& pattern = {});

 private:
  rules::HexLayout layOutBoard() const override;
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  bool canResume(const SavedGame& saved) const override;
  void resetField() override;
  int randomTileNumber() const override;
  std::optional<double> noMatchCost() const override;

  bool beginGesture(engine::Point point) override;
  void moveGesture(engine::Point point) override;
  void giveUpGesture() override { _prevTile.reset(); }
  void swapTiles(GridPoint first, GridPoint second);
  void removeDeletedTile(GridPoint cell) override;

  void beforeLevelStep(bool tookGroup) override;
  void afterStreakBonus() override;
  void checkNoValidPicks();

  StartPattern _pattern;

  /// Where the swap starts. It outlasts a gesture that swapped nothing.
  std::optional<GridPoint> _prevTile;
  bool _isMarked = false;  ///< The finger has moved in `_prevTile`, so the next neighbour completes the swap.
  bool _isSwaped = false;  ///< The running cascade comes from a swap, not from a delete.
};
