#pragma once

#include <optional>
#include <vector>

#include "rules/GridPoint.h"

namespace rules {

using Group = std::vector<GridPoint>;

enum class Gravity { none, down, up };

/// The numbers on a board. A negative number is a tile that never joins a group.
class Board {
 public:
  /// Empty when the cell holds no tile.
  using Cell = std::optional<int>;

  struct Move {
    GridPoint from;
    GridPoint to;
  };

  Board() = default;
  Board(int columns, int rows);

  int columns() const { return _columns; }
  int rows() const { return _rows; }
  bool contains(GridPoint cell) const;
  int cellIndex(GridPoint cell) const { return cell.row * _columns + cell.column; }

  /// Every cell, row by row.
  const std::vector<GridPoint>& points() const { return _points; }

  Cell& operator[](GridPoint cell) { return _cells[cellIndex(cell)]; }
  const Cell& operator[](GridPoint cell) const { return _cells[cellIndex(cell)]; }

  /// The number in a cell that holds a tile.
  int tileNumber(GridPoint cell) const { return (*this)[cell].value(); }
  bool isEmpty(GridPoint cell) const { return !(*this)[cell]; }
  bool holds(int number) const;
  int emptyTilesCount() const;

  /// `start` and the cells like it that it is connected to, depth first.
  Group floodFill(GridPoint start) const;

  /// The groups of at least `leastSize` tiles, in the order of their first cells.
  std::vector<Group> groups(int leastSize) const;

  /// The size of the largest connected region of empty cells.
  int MaxAdjacentZeron() const;

  /// How many tiles carry the commonest number, connected or not.
  int commonestCount() const;

  /// Closes the gaps in every column. The moves are listed so that none lands on a tile still to move.
  std::vector<Move> closeUp(Gravity gravity);

 private:
  std::vector<Group> regions() const;
  void fill(GridPoint cell, const Cell& like, Group& group) const;

  int _columns = 0;
  int _rows = 0;
  std::vector<GridPoint> _points;
  std::vector<Cell> _cells;
};

}  // namespace rules
