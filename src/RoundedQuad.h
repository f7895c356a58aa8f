#pragma once

#include "engine/Mesh.h"

/// A rectangle with rounded corners.
class RoundedQuad final : public engine::Mesh {
 public:
  /// The segments of each quarter circle.
  static constexpr int iCornerSides = 12;

  RoundedQuad(double radius, int quadWidth, int quadHeight, engine::Color fill = engine::white);
};
