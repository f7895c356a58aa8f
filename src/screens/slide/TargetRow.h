#pragma once

#include "screens/frame/BoardView.h"

/// The row above a Slide board that shows the numbers to lay, in reading order, behind a pointer.
class TargetRow final : public engine::Sprite {
 public:
  static constexpr int longestList = 4;

  explicit TargetRow(const BoardView& board);

  /// Lets `numbers` rise into the row one after the other, and returns the seconds that this takes.
  double showTargetTiles(std::span<const int> numbers);
  void resetTargetField();

 private:
  const BoardView& _board;
  double _targetTilesY;
  std::array<TileHexagon*, longestList> _targetTiles{};
};
