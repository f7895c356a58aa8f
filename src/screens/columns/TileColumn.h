#pragma once

#include "screens/frame/BoardView.h"

/// Three tiles, one above the other, that belong to no cell: the falling column or the next one.
class TileColumn final : public engine::Sprite {
 public:
  static constexpr int length = 3;

  /// From the top down.
  using Numbers = std::array<int, length>;

  explicit TileColumn(const BoardView& board) : _board(board) {
    for (int slot = 0; slot < length; ++slot) {
      _tiles[slot] = &add(board.makeTile(board.layout().tileWidth));
      _tiles[slot]->position.y = slot * board.layout().tileHeight;
    }
    touchable = false;
  }

  const Numbers& numbers() const { return _numbers; }

  void setNumbers(const Numbers& numbers) {
    _numbers = numbers;
    for (int slot = 0; slot < length; ++slot) _board.dress(*_tiles[slot], numbers[slot]);
  }

 private:
  const BoardView& _board;
  Numbers _numbers{};
  std::array<TileHexagon*, length> _tiles{};
};
