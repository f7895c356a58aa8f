#pragma once

#include "engine/Mesh.h"

/// A regular polygon around its origin, with one corner pointing along +x.
class NGon final : public engine::Mesh {
 public:
  NGon(double radius, int numEdges, engine::Color fill = engine::white)
      : Mesh(createVertexData(radius, numEdges), createIndexData(numEdges), fill) {}

 private:
  /// The corners clockwise, then the centre.
  static std::vector<engine::Point> createVertexData(double radius, int numEdges) {
    std::vector<engine::Point> points(numEdges + 1);
    for (int i = 0; i < numEdges; ++i) {
      const double angle = i * 2 * std::numbers::pi / numEdges;
      points[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return points;
  }

  static std::vector<Triangle> createIndexData(int numEdges) {
    std::vector<Triangle> fan(numEdges);
    for (int i = 0; i < numEdges; ++i) fan[i] = {numEdges, i, (i + 1) % numEdges};
    return fan;
  }
};
