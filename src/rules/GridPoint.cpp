/*
 * Finds neighbours on the hexagon grid and orders cells by height on screen.
 */
#include "rules/GridPoint.h"

#include <algorithm>
#include <utility>

namespace rules {
namespace {

// Counts in half rows: {1, 0} gives 1, between 0 for {0, 0} and 2 for {0, 1}. The column breaks
// ties.
std::pair<int, int> downThenAcross(GridPoint cell) {
  return {2 * cell.row + (cell.isInOddColumn() ? 1 : 0), cell.column};
}

}  // namespace

std::array<GridPoint, 6> neighbours(GridPoint cell) {
  const auto [x, y] = cell;
  const int upper = cell.isInOddColumn() ? y : y - 1;
  return {{{x - 1, upper}, {x, y - 1}, {x + 1, upper}, {x - 1, upper + 1}, {x, y + 1}, {x + 1, upper + 1}}};
}

bool isValidMove(GridPoint from, GridPoint to) {
  return from == to || std::ranges::count(neighbours(from), to) > 0;
}

// `group` must not be empty.
GridPoint maxPoint(std::span<const GridPoint> group) { return std::ranges::max(group, {}, downThenAcross); }

GridPoint minPoint(std::span<const GridPoint> group) { return std::ranges::min(group, {}, downThenAcross); }

}  // namespace rules
