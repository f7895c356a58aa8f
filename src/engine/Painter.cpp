/*
 * Flattens a tree of display objects into triangles in pixels, gathered in batches. The current
 * transform, clip and alpha live in one state, which is set up for an object and its children
 * while they paint. Fills, feathers and textures are turned into vertices through that state, and
 * all of them end in `add`, which decides whether they join the last batch or open a new one.
 */
#include "engine/Painter.h"

namespace engine {
namespace {

constexpr double featherWidth = 0.8;  // pixels
constexpr double edgePixelsPerSoftness = 4;

std::array<Point, 4> clockwiseCorners(const Rect& r) {
  return {{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}};
}

Rect grown(const Rect& r, double dx, double dy) {
  return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

DrawList::Fill fillFor(TextureKind kind, DistanceFieldStyle style) {
  if (kind == TextureKind::picture) return DrawList::Fill::picture;
  if (kind == TextureKind::mask) return DrawList::Fill::mask;
  return style.glow ? DrawList::Fill::glowingField : DrawList::Fill::field;
}

}  // namespace

Painter::Painter(DrawList& list, const Matrix& toPixels, const Rect& clip)
    : _list(list), _state{toPixels, clip} {
  // Batches point into the vertices by index, so both are emptied together.
  _list.scale = toPixels.scale();
  _list.batches.clear();
  _list.vertices.clear();
}

void Painter::paint(const DisplayObject& object) {
  if (!object.visible || object.alpha <= 0) return;
  // Saving the whole state lets an object's own clip and alpha reach its children but not its
  // siblings. Alphas multiply: 0.5 inside 0.5 shows at 0.25.
  const State outer = _state;
  _state.toPixels = outer.toPixels * object.transform();
  _state.alpha *= std::min(object.alpha, 1.0);
  object.paint(*this);
  _state = outer;
}

// The area can only narrow the clip that is already in force. A turned area clips at the upright
// rectangle around it.
void Painter::clip(const Rect& area) { _state.clip = _state.clip.intersection(_state.toPixels.bounds(area)); }

void Painter::fillRect(const Rect& area, Color color) {
  if (!shows(area)) return;
  addQuad(corners(area, color, 1), nullptr);
  if (_state.toPixels.keepsAxes()) return;
  const auto outline = clockwiseCorners(area);
  for (std::size_t i = 0; i < outline.size(); ++i) featherEdge(outline[i], outline[(i + 1) % 4], color);
}

void Painter::fillTriangle(Point a, Point b, Point c, Color color) {
  const auto at = [&](Point p) { return vertex(_state.toPixels.apply(p), color, 1); };
  add({at(a), at(b), at(c)}, nullptr);
}

void Painter::featherEdge(Point from, Point to, Color color) {
  const Point a = _state.toPixels.apply(from);
  const Point b = _state.toPixels.apply(to);
  const Point along = b - a;
  if (along.length() == 0) return;
  // With y downward, the top edge of a clockwise shape runs along (1, 0) and gives (0, -1), which
  // points out of the shape.
  const Point outward = Point{along.y, -along.x} * (featherWidth / along.length());
  addQuad({vertex(a, color, 1), vertex(a + outward, color, 0), vertex(b + outward, color, 0),
           vertex(b, color, 1)},
          nullptr);
}

void Painter::drawTexture(const TextureRegion& region, Rect area, Color color, double alpha,
                          DistanceFieldStyle style) {
  const Texture& texture = *region.texture;
  Rect texels = region.texels;
  double sharpness = 0;
  if (texture.kind() == TextureKind::distanceField) {
    // The soft edge and the glow lie in the margin around the image.
    const Point texel{area.width / texels.width, area.height / texels.height};
    const int margin = style.glow ? Texture::fieldSpread - 1 : 2;
    // Area and texels grow by the same margin, so the image itself stays in place: 10 texels
    // across 20 units make a texel 2 units wide, and a margin of 2 adds 4 units on each side.
    area = grown(area, margin * texel.x, margin * texel.y);
    texels = grown(texels, margin, margin);
    sharpness = 2 * Texture::fieldSpread * texel.x * scale() / (style.softness * edgePixelsPerSoftness);
  }
  if (!shows(area)) return;

  auto quad = corners(area, color, alpha);
  const auto sources = clockwiseCorners(texels);
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i].u = static_cast<float>(sources[i].x / texture.width());
    quad[i].v = static_cast<float>(sources[i].y / texture.height());
    quad[i].sharpness = static_cast<float>(sharpness);
    quad[i].fill = fillFor(texture.kind(), style);
  }
  addQuad(quad, &texture);
}

Point Painter::snap(Point point) const {
  const Point pixel = _state.toPixels.apply(point);
  // At 2 pixels for each unit, 3.3 becomes 6.6, rounds to 7 and returns as 3.5.
  return _state.toPixels.inverse().apply({std::round(pixel.x), std::round(pixel.y)});
}

bool Painter::shows(const Rect& area) const {
  return !_state.clip.intersection(_state.toPixels.bounds(area)).isEmpty();
}

DrawList::Vertex Painter::vertex(Point pixel, Color color, double alpha) const {
  // The colour channels are multiplied by the opacity just as alpha is, so a vertex of no opacity
  // is zero throughout. An opacity above 1 would not fit the byte.
  const auto faded = [opacity = alpha * _state.alpha](Color channel) {
    return static_cast<std::uint8_t>(std::rint(channel * opacity));
  };
  return {.x = static_cast<float>(pixel.x),
          .y = static_cast<float>(pixel.y),
          .color = {faded(red(color)), faded(green(color)), faded(blue(color)), faded(0xFF)}};
}

std::array<DrawList::Vertex, 4> Painter::corners(const Rect& area, Color color, double alpha) const {
  std::array<DrawList::Vertex, 4> quad;
  std::ranges::transform(clockwiseCorners(area), quad.begin(),
                         [&](Point p) { return vertex(_state.toPixels.apply(p), color, alpha); });
  return quad;
}

void Painter::addQuad(const std::array<DrawList::Vertex, 4>& quad, const Texture* texture) {
  add({quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]}, texture);
}

void Painter::add(std::initializer_list<DrawList::Vertex> vertices, const Texture* texture) {
  const auto slot = static_cast<std::size_t>(texture ? texture->kind() : TextureKind::picture);
  // Only the last batch is tried, which keeps the painting order. It must have the same clip and,
  // for a textured shape, a slot for that kind which is free or holds the same texture; plain
  // shapes need no slot.
  const auto canJoin = [&](const DrawList::Batch& batch) {
    const Texture* bound = batch.textures[slot].texture;
    return batch.clip == _state.clip && (!texture || !bound || bound == texture);
  };
  if (_list.batches.empty() || !canJoin(_list.batches.back())) {
    _list.batches.push_back({.clip = _state.clip, .first = static_cast<int>(_list.vertices.size())});
  }
  DrawList::Batch& batch = _list.batches.back();
  if (texture) batch.textures[slot] = {texture, texture->stamp()};
  batch.count += static_cast<int>(vertices.size());
  _list.vertices.insert(_list.vertices.end(), vertices);
}

}  // namespace engine
