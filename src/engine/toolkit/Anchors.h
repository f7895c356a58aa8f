#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace engine {

/// Places a box by its distances from the edges of an area.
struct Anchors {
  std::optional<double> top;  ///< Without it the box is `height` high.
  double left = 0;
  double right = 0;
  double bottom = 0;
  double height = 0;

  Rect within(const Rect& area) const {
    const double lowerEdge = area.bottom() - bottom;
    const double upperEdge = top ? area.y + *top : lowerEdge - height;
    return {area.x + left, upperEdge, area.width - left - right, lowerEdge - upperEdge};
  }
};

}  // namespace engine
