#pragma once

#include <array>
#include <vector>

#include "engine/DisplayObject.h"

namespace engine {

/// Triangles in one colour, with a smooth outline.
class Mesh : public DisplayObject {
 public:
  /// Three indexes into the vertices, clockwise on the screen.
  using Triangle = std::array<int, 3>;

  Mesh(std::vector<Point> vertices, std::vector<Triangle> triangles, Color fill);

  const std::vector<Point>& vertices() const { return _vertices; }
  const std::vector<Triangle>& triangles() const { return _triangles; }

  void paint(Painter& painter) const override;

 private:
  using Edge = std::pair<int, int>;

  std::vector<Point> _vertices;
  std::vector<Triangle> _triangles;
  std::vector<Edge> _outline;  ///< The edges that no two triangles share.
};

}  // namespace engine
