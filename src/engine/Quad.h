#pragma once

#include "engine/DisplayObject.h"
#include "engine/Painter.h"

namespace engine {

/// A rectangle in one colour.
class Quad : public DisplayObject {
 public:
  Quad(const Rect& area, Color fill) {
    place(area);
    color = fill;
  }

  void paint(Painter& painter) const override { painter.fillRect(box(), color); }
};

}  // namespace engine
