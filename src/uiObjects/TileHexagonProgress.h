#pragma once

#include "uiObjects/TileHexagon.h"

/// A meter: a numbered hexagon whose six edges light up, clockwise from the upper left.
class TileHexagonProgress final : public TileHexagon {
 public:
  TileHexagonProgress(int tileWidth, engine::Color baseColor, engine::Color lineColor,
                      std::string_view number);

  /// Lights the first `litCount` edges; a lit edge is a visible bar.
  void setLines(int litCount);

 private:
  std::array<engine::DisplayObject*, 6> _linesArray{};
};
