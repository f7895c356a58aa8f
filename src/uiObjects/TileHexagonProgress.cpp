#include "uiObjects/TileHexagonProgress.h"

#include "engine/Mesh.h"
#include "rules/HexLayout.h"

namespace {

using engine::Mesh;
using engine::Point;

// The meter draws its own hexagon, so that its rim and its bars are cut from one outline at any size.
constexpr double cornerShare = 0.095;  // of the width: as round as the tiles' corners
constexpr int arcSteps = 8;            // segments of a rounded corner; even, so that a bar ends in the middle

Point unit(Point p) { return p * (1 / p.length()); }

/// A rounded corner: the arc from the edge before it to the edge after it.
struct Arc {
  Point centre;
  double from = 0;  // radians, clockwise from +x
  double sweep = 0;

  /// The point `step` steps of `arcSteps` along the arc, at `radius` from its centre.
  Point at(int step, double radius) const {
    const double angle = from + sweep * step / arcSteps;
    return centre + Point{std::cos(angle), std::sin(angle)} * radius;
  }
};

/// The meter's hexagon: the sharp corners that the bars run between, and the arcs that round them off.
struct Outline {
  engine::Rect box;
  std::array<Point, 6> corners;  // clockwise from the left one
  double radius;
  std::array<Arc, 6> arcs;

  explicit Outline(int tileWidth)
      : box{0, 0, 1.0 * tileWidth, std::floor(tileWidth * rules::hexAspect)},
        radius(cornerShare * tileWidth) {
    const double w = box.width;
    const double h = box.height;
    corners = {{{0, h / 2}, {0.25 * w, 0}, {0.75 * w, 0}, {w, h / 2}, {0.75 * w, h}, {0.25 * w, h}}};
    for (std::size_t k = 0; k < corners.size(); ++k) arcs[k] = rounding(k);
  }

  /// The circle of `radius` that touches both edges at corner `k`.
  Arc rounding(std::size_t k) const {
    const Point corner = corners[k];
    const Point back = unit(corners[(k + 5) % 6] - corner);
    const Point ahead = unit(corners[(k + 1) % 6] - corner);
    const double halfAngle = std::acos(back.x * ahead.x + back.y * ahead.y) / 2;
    const Point centre = corner + unit(back + ahead) * (radius / std::sin(halfAngle));
    const auto angleTo = [&](Point edge) {
      const Point touch = corner + edge * (radius / std::tan(halfAngle)) - centre;
      return std::atan2(touch.y, touch.x);
    };
    const double from = angleTo(back);
    return {centre, from, std::remainder(angleTo(ahead) - from, 2 * std::numbers::pi)};
  }
};

/// The whole rounded hexagon, as a fan around its middle.
std::unique_ptr<Mesh> hexagonMesh(const Outline& outline, engine::Color fill) {
  std::vector<Point> points{outline.box.center()};
  for (const Arc& arc : outline.arcs) {
    for (int step = 0; step <= arcSteps; ++step) points.push_back(arc.at(step, outline.radius));
  }
  const int rim = static_cast<int>(points.size()) - 1;
  std::vector<Mesh::Triangle> fan(rim);
  for (int i = 0; i < rim; ++i) fan[i] = {0, 1 + i, 1 + (i + 1) % rim};
  auto hexagon = std::make_unique<Mesh>(std::move(points), std::move(fan), fill);
  hexagon->place(outline.box);
  return hexagon;
}

/// The rim along edge `edge`, `thickness` deep, from the middle of one rounded corner to the middle of
/// the next, so that six pieces close into a ring: first its outer run, then the inner run beneath it.
/// `toBar` leads from the meter's coordinates to the bar's.
std::vector<Point> rimPiece(const Outline& outline, std::size_t edge, double thickness,
                            const engine::Matrix& toBar) {
  const double inner = std::max(outline.radius - thickness, 0.0);
  std::vector<Point> outer;
  std::vector<Point> under;
  const auto follow = [&](const Arc& arc, int firstStep, int lastStep) {
    for (int step = firstStep; step <= lastStep; ++step) {
      outer.push_back(toBar.apply(arc.at(step, outline.radius)));
      under.push_back(toBar.apply(arc.at(step, inner)));
    }
  };
  follow(outline.arcs[edge], arcSteps / 2, arcSteps);
  follow(outline.arcs[(edge + 1) % 6], 0, arcSteps / 2);
  outer.insert(outer.end(), under.begin(), under.end());
  return outer;
}

/// The quads between the two runs of a rim piece of `pairs` points each, clockwise on the screen.
std::vector<Mesh::Triangle> strip(int pairs) {
  std::vector<Mesh::Triangle> triangles;
  for (int i = 0; i + 1 < pairs; ++i) {
    triangles.push_back({i, i + 1, pairs + i + 1});
    triangles.push_back({i, pairs + i + 1, pairs + i});
  }
  return triangles;
}

}  // namespace

TileHexagonProgress::TileHexagonProgress(int tileWidth, engine::Color baseColor, engine::Color lineColor,
                                         std::string_view number)
    : TileHexagon(hexagonMesh(Outline(tileWidth), baseColor), tileWidth, number, 0) {
  const Outline outline(tileWidth);
  const engine::Rect bar{0, 0, std::floor(0.5 * tileWidth), std::floor(0.08 * tileWidth)};

  // Each bar runs clockwise from its corner, with its thickness on the inside; the first lies on top.
  for (std::size_t edge = _linesArray.size(); edge-- > 0;) {
    const Point corner = outline.corners[edge];
    const double turn = 60 * (static_cast<double>(edge) - 1);
    const auto toBar = engine::Matrix::placing(corner, {}, 1, turn).inverse();
    std::vector<Point> piece = rimPiece(outline, edge, bar.height, toBar);
    const int pairs = static_cast<int>(piece.size() / 2);
    auto& line = add<Mesh>(std::move(piece), strip(pairs), lineColor);
    line.place(bar);
    line.position = corner;
    line.rotation = turn;
    _linesArray[edge] = &line;
  }
  setLines(0);
}

// An unlit bar is hidden, which shows the hexagon's own rim beneath it in the base colour.
void TileHexagonProgress::setLines(int litCount) {
  for (int edge = 0; engine::DisplayObject * line : _linesArray) line->visible = edge++ < litCount;
}
