/*
 * Builds a rounded rectangle as a triangle fan. `outline` and `fan` must agree on the layout:
 * point 0 is the centre, and points 1 to `iTris` are the rim.
 */
#include "RoundedQuad.h"

namespace {

// Each arc has 13 points, both ends included, so the rim has 52 points and the fan as many
// triangles.
constexpr int iTris = 4 * (RoundedQuad::iCornerSides + 1);

/// The centre, then the outline clockwise from the left end of the top-left arc.
std::vector<engine::Point> outline(double radius, double width, double height) {
  const std::array<engine::Point, 4> arcCentres{{{radius, radius},
                                                 {width - radius, radius},
                                                 {width - radius, height - radius},
                                                 {radius, height - radius}}};
  std::vector<engine::Point> points{{width / 2, height / 2}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= RoundedQuad::iCornerSides; ++step) {
      const double degrees = 90 * (corner + static_cast<double>(step) / RoundedQuad::iCornerSides);
      points.push_back(engine::Matrix::placing(arcCentres[corner], {}, radius, degrees).apply({-1, 0}));
    }
  }
  return points;
}

std::vector<engine::Mesh::Triangle> fan() {
  std::vector<engine::Mesh::Triangle> triangles(iTris);
  // The modulo closes the fan: the last triangle, for `i` = 51, is {0, 52, 1}.
  for (int i = 0; i < iTris; ++i) triangles[i] = {0, i + 1, 1 + (i + 1) % iTris};
  return triangles;
}

}  // namespace

RoundedQuad::RoundedQuad(double radius, int quadWidth, int quadHeight, engine::Color fill)
    : Mesh(outline(radius, quadWidth, quadHeight), fan(), fill) {
  width = quadWidth;
  height = quadHeight;
}
