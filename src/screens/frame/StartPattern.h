#pragma once

#include "screens/frame/BoardView.h"

/// A first board without a group: even rows count up from the bottom of the range, odd rows count
/// down from its top.
struct StartPattern {
  int aboveMinimum = 0;
  int belowMaximum = 1;

  void deal(BoardView& board, rules::NumberRange range) const {
    for (const GridPoint cell : board.cells().points()) {
      board.put(cell, cell.row % 2 == 0 ? range.minTileNumber + aboveMinimum + cell.column
                                        : range.maxTileNumber - belowMaximum - cell.column);
    }
  }
};
