/*
 * Fits a grid of hexagon tiles into a room and maps between cells and pixels. `fit` settles the
 * counts, then the size, then the start, as each rests on the one before.
 */
#include "rules/HexLayout.h"

#include <cmath>

#include "rules/Arithmetic.h"

namespace rules {
namespace {

bool isWithin(double value, double start, double end) { return value >= start && value <= end; }

}  // namespace

HexLayout HexLayout::fit(const Room& room) {
  HexLayout layout{.tileWidth = room.tileWidth, .tileHeight = room.tileHeight, .gap = room.gap};
  // Columns interlock at three quarters of a tile, so the last one needs a quarter more. With a
  // tile of 100, a gap of 4 and a container of 500, the pitch is 79, and 475 / 79 gives 6 columns,
  // 495 wide.
  const double overhang = 0.25 * room.tileWidth;
  layout.gridColumns =
      std::clamp(cut((room.containerWidth - overhang) / layout.columnPitch()), 1, room.maxColumns);
  layout.gridWidth = cut(layout.gridColumns * layout.columnPitch() + overhang - room.gap);
  layout.gridStartX = std::floor((room.containerWidth - layout.gridWidth) / 2);

  const int available = cut(room.height);
  layout.gridRows = std::clamp(cut(available / layout.rowPitch()), 1, room.maxRows);
  layout.gridHeight =
      cut(layout.gridRows * layout.rowPitch() + (room.countsHalfRow ? room.tileHeight / 2 : 0));
  layout.gridStartY = cut(room.top + (available - layout.gridHeight) * room.spareAbove);
  return layout;
}

Position HexLayout::home(GridPoint cell) const {
  return {gridStartX + cell.column * columnPitch(), gridStartY + cell.row * rowPitch() + drop(cell)};
}

std::optional<GridPoint> HexLayout::getTile(Position point) const {
  if (!isWithin(point.x, gridStartX, gridStartX + gridWidth)) return std::nullopt;
  if (!isWithin(point.y, gridStartY, gridStartY + gridHeight)) return std::nullopt;
  for (int row = 0; row < gridRows; ++row) {
    for (int column = 0; column < gridColumns; ++column) {
      const GridPoint cell{column, row};
      const int left = cut(home(cell).x);
      // Cut in two steps, so the top may differ from `home` by a fraction.
      const int top = cut(cut(gridStartY + row * rowPitch()) + drop(cell));
      if (isWithin(point.x, left, left + tileWidth) && isWithin(point.y, top, cut(top + tileHeight)))
        return cell;
    }
  }
  return std::nullopt;
}

double HexLayout::drop(GridPoint cell) const {
  // Half the gap is cut: a gap of 5 adds 2.
  return cell.isInOddColumn() ? tileHeight / 2 + cut(gap / 2.0) : 0;
}

}  // namespace rules
