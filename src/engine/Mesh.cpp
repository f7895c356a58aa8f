/*
 * Turns triangles into a shape of one colour: the constructor works out the outline once, and
 * painting then fills the triangles and feathers that outline.
 */
#include "engine/Mesh.h"

#include "engine/Painter.h"

namespace engine {

Mesh::Mesh(std::vector<Point> vertices, std::vector<Triangle> triangles, Color fill)
    : _vertices(std::move(vertices)), _triangles(std::move(triangles)) {
  color = fill;
  for (const auto& [a, b, c] : _triangles) {
    // Triangles 0 1 2 and 0 2 3 cancel out 2-0 against 0-2, which leaves 0-1, 1-2, 2-3 and 3-0.
    for (const Edge& edge : {Edge{a, b}, Edge{b, c}, Edge{c, a}}) {
      // Two neighbouring triangles run along their common edge in opposite directions.
      if (std::erase(_outline, Edge{edge.second, edge.first}) == 0) _outline.push_back(edge);
    }
  }
}

void Mesh::paint(Painter& painter) const {
  for (const auto& [a, b, c] : _triangles) {
    painter.fillTriangle(_vertices[a], _vertices[b], _vertices[c], color);
  }
  for (const auto& [from, to] : _outline) painter.featherEdge(_vertices[from], _vertices[to], color);
}

}  // namespace engine
