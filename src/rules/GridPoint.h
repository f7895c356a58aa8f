#pragma once

#include <array>
#include <compare>
#include <span>

namespace rules {

/// A cell of a board of flat-topped hexagons. Row 0 is the top row; odd columns lie half a row lower.
struct GridPoint {
  int column = 0;
  int row = 0;

  auto operator<=>(const GridPoint&) const = default;
  bool isInOddColumn() const { return column % 2 != 0; }
};

/// Upper left, up, upper right, lower left, down, lower right. Some may lie off the board.
std::array<GridPoint, 6> neighbours(GridPoint cell);

/// Whether `to` is `from` or one of its neighbours.
bool isValidMove(GridPoint from, GridPoint to);

/// The lowest cell of `group` on screen; of two equally low, the right one.
GridPoint maxPoint(std::span<const GridPoint> group);

/// The highest cell of `group` on screen; of two equally high, the left one.
GridPoint minPoint(std::span<const GridPoint> group);

}  // namespace rules
