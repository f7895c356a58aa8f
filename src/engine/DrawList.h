#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Texture.h"

namespace engine {

/// One frame, ready for a renderer: triangles in pixels, in as few batches as their textures allow.
struct DrawList {
  /// What colours a triangle.
  enum class Fill : std::uint8_t { solid, picture, mask, field, glowingField };

  struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    float sharpness = 0;                  ///< Turns a difference in a distance field into coverage.
    std::array<std::uint8_t, 4> color{};  ///< RGBA, premultiplied.
    Fill fill = Fill::solid;

    bool operator==(const Vertex&) const = default;
  };

  struct Binding {
    const Texture* texture = nullptr;  ///< Valid until the display tree changes.
    std::uint64_t stamp = 0;

    bool operator==(const Binding&) const = default;
  };

  /// One draw call. It has a texture of each kind, so shapes and their texts need only one.
  struct Batch {
    std::array<Binding, 3> textures{};  ///< Indexed by `TextureKind`.
    Rect clip;
    int first = 0;
    int count = 0;

    bool operator==(const Batch&) const = default;
  };

  double scale = 1;  ///< Pixels for each unit of the stage.
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
