/*
 * Answers questions about the tiles on a hexagonal board and closes its gaps. `regions` splits the
 * board into connected areas of equal cells, empty ones included, by a flood fill from each cell
 * not yet seen; `groups` and `MaxAdjacentZeron` pick from these. `_points` and `_cells` share the
 * row-by-row order that `cellIndex` computes.
 */
#include "rules/Board.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rules {

Board::Board(int columns, int rows) : _columns(columns), _rows(rows) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) _points.push_back({column, row});
  }
  _cells.resize(_points.size());
}

bool Board::contains(GridPoint cell) const {
  return cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _rows;
}

bool Board::holds(int number) const { return std::ranges::count(_cells, Cell(number)) > 0; }

int Board::emptyTilesCount() const {
  return static_cast<int>(std::ranges::count(_cells, false, &Cell::has_value));
}

Group Board::floodFill(GridPoint start) const {
  Group group;
  fill(start, (*this)[start], group);
  return group;
}

std::vector<Group> Board::groups(int leastSize) const {
  std::vector<Group> found = regions();
  std::erase_if(found, [&](const Group& region) {
    // The cells of a region are alike, so the first speaks for it. The -1 drops empty regions
    // along with negative tiles.
    return std::ssize(region) < leastSize || (*this)[region.front()].value_or(-1) < 0;
  });
  return found;
}

int Board::MaxAdjacentZeron() const {
  std::size_t largest = 0;
  for (const Group& region : regions()) {
    if (isEmpty(region.front())) largest = std::max(largest, region.size());
  }
  return static_cast<int>(largest);
}

int Board::commonestCount() const {
  std::map<int, int> counts;
  int most = 0;
  for (const Cell& cell : _cells) {
    if (cell) most = std::max(most, ++counts[*cell]);
  }
  return most;
}

std::vector<Board::Move> Board::closeUp(Gravity gravity) {
  std::vector<Move> moves;
  if (gravity == Gravity::none) return moves;
  const int floor = gravity == Gravity::down ? _rows - 1 : 0;
  const int step = gravity == Gravity::down ? -1 : 1;
  for (int column = 0; column < _columns; ++column) {
    GridPoint to{column, floor};
    // `to` is the next cell to fill. Going down in a column of four, tiles in rows 2 and 0 move to
    // 3 and then 2.
    for (GridPoint from = to; contains(from); from.row += step) {
      if (isEmpty(from)) continue;
      if (from != to) {
        std::swap((*this)[from], (*this)[to]);
        moves.push_back({from, to});
      }
      to.row += step;
    }
  }
  return moves;
}

std::vector<Group> Board::regions() const {
  std::vector<Group> found;
  std::vector<bool> isSeen(_cells.size());
  for (const GridPoint start : _points) {
    if (isSeen[cellIndex(start)]) continue;
    for (const GridPoint cell : found.emplace_back(floodFill(start))) isSeen[cellIndex(cell)] = true;
  }
  return found;
}

void Board::fill(GridPoint cell, const Cell& like, Group& group) const {
  // The bounds come first, as the index is unchecked; the search in `group` ends the recursion,
  // since neighbours lead back to each other.
  if (!contains(cell) || (*this)[cell] != like || std::ranges::find(group, cell) != group.end()) return;
  group.push_back(cell);
  for (const GridPoint neighbour : neighbours(cell)) fill(neighbour, like, group);
}

}  // namespace rules
