#pragma once

#include <optional>

#include "rules/GridPoint.h"

namespace rules {

/// A hexagon's height for each unit of its width.
inline constexpr double hexAspect = 0.87;

struct Position {
  double x = 0;
  double y = 0;
};

/// Where the cells of a board lie, in pixels of the game's portrait container.
struct HexLayout {
  /// The room that a family gives its board.
  struct Room {
    double containerWidth = 0;
    int tileWidth = 0;
    double tileHeight = 0;
    int gap = 0;  ///< Between columns and between rows.
    int maxColumns = 0;
    int maxRows = 0;
    double top = 0;             ///< The board starts no higher.
    double height = 0;          ///< For the rows; the fraction is cut.
    double spareAbove = 0.3;    ///< The share of the unused height that goes above the board.
    bool countsHalfRow = true;  ///< Whether `gridHeight` includes the drop of the odd columns.
  };

  int tileWidth = 0;
  double tileHeight = 0;
  int gap = 0;
  int gridColumns = 0;
  int gridRows = 0;
  int gridWidth = 0;
  int gridHeight = 0;
  double gridStartX = 0;
  double gridStartY = 0;

  /// As many columns and rows as fit, centred across.
  static HexLayout fit(const Room& room);

  double columnPitch() const { return 0.75 * tileWidth + gap; }
  double rowPitch() const { return tileHeight + gap; }

  /// The top-left corner of a tile at rest in `cell`.
  Position home(GridPoint cell) const;

  /// The cell under `point`. The tile boxes overlap; the first one, row by row, wins.
  std::optional<GridPoint> getTile(Position point) const;

 private:
  double drop(GridPoint cell) const;
};

}  // namespace rules
