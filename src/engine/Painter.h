#pragma once

#include "engine/DrawList.h"

namespace engine {

/// Walks a display tree and writes what it shows into a `DrawList`. Places are given in the
/// coordinates of the object being painted.
class Painter {
 public:
  /// Empties `list`. `toPixels` leads from the root's parent to the target, `clip` is in pixels.
  Painter(DrawList& list, const Matrix& toPixels, const Rect& clip);

  void paint(const DisplayObject& object);

  /// Cuts off the rest of the current object, children included, at `area`.
  void clip(const Rect& area);

  void fillRect(const Rect& area, Color color);
  void fillTriangle(Point a, Point b, Point c, Color color);

  /// Smooths one edge of a clockwise outline, which makes multisampling needless.
  void featherEdge(Point from, Point to, Color color);

  void drawTexture(const TextureRegion& region, Rect area, Color color, double alpha = 1,
                   DistanceFieldStyle style = {});

  /// Pixels for each unit.
  double scale() const { return _state.toPixels.scale(); }

  /// The nearest place that falls on a corner of a pixel.
  Point snap(Point point) const;

  /// Whether any of `area` would be seen.
  bool shows(const Rect& area) const;

 private:
  struct State {
    Matrix toPixels;
    Rect clip;
    double alpha = 1;
  };

  DrawList::Vertex vertex(Point pixel, Color color, double alpha) const;
  std::array<DrawList::Vertex, 4> corners(const Rect& area, Color color, double alpha) const;
  void addQuad(const std::array<DrawList::Vertex, 4>& quad, const Texture* texture);
  void add(std::initializer_list<DrawList::Vertex> vertices, const Texture* texture);

  DrawList& _list;
  State _state;
};

}  // namespace engine
