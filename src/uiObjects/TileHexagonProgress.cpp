#include "uiObjects/TileHexagonProgress.h"

#include "engine/Quad.h"

TileHexagonProgress::TileHexagonProgress(int tileWidth, engine::Color baseColor, engine::Color lineColor,
                                         std::string_view number)
    : TileHexagon(tileWidth, baseColor, number) {
  const double w = width;
  const double h = height;
  const std::array<engine::Point, 6> corners{
      {{0, h / 2}, {0.25 * w, 0}, {0.75 * w, 0}, {w, h / 2}, {0.75 * w, h}, {0.25 * w, h}}};
  const engine::Rect bar{0, 0, std::floor(0.5 * w), std::floor(0.08 * w)};

  // Each bar runs clockwise from its corner, with its thickness on the inside; the first lies on top.
  for (int edge = 5; edge >= 0; --edge) {
    auto& line = add<engine::Quad>(bar, lineColor);
    line.position = corners[edge];
    line.rotation = 60 * (edge - 1);
    _linesArray[edge] = &line;
  }
  setLines(0);
}

// An unlit bar is hidden: in the base colour its square ends would stick out of the rounded hexagon.
void TileHexagonProgress::setLines(int litCount) {
  for (int edge = 0; engine::DisplayObject * line : _linesArray) line->visible = edge++ < litCount;
}
