#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/DisplayObject.h"

namespace engine {

using Bytes = std::span<const std::uint8_t>;

enum class TextureKind {
  picture,        ///< RGBA, premultiplied.
  mask,           ///< One byte of coverage a pixel.
  distanceField,  ///< One byte a pixel: 128 on the outline, more inside.
};

/// What a texture shows. It keeps its source, and the renderer's copy is only a cache, so every
/// texture comes back by itself after a lost context.
class Texture : public Watched {
 public:
  /// How far a distance field reaches to either side of the outline, in texels. Each image of an
  /// atlas of distance fields has a margin of this width.
  static constexpr int fieldSpread = 12;

  /// `pixels` must outlive the texture.
  Texture(TextureKind kind, int width, int height, Bytes pixels);

  /// A picture of the box of `drawing`, which the renderer draws at the window's real scale.
  explicit Texture(std::unique_ptr<DisplayObject> drawing);

  void setPixels(int width, int height, Bytes pixels);

  TextureKind kind() const { return _kind; }
  int width() const { return _width; }
  int height() const { return _height; }
  Bytes pixels() const { return _pixels; }
  const DisplayObject* drawing() const { return _drawing.get(); }

  /// Names the present content: it is never the same for two textures, or after `setPixels`.
  std::uint64_t stamp() const { return _stamp; }

 private:
  static std::uint64_t nextStamp();

  TextureKind _kind;
  int _width;
  int _height;
  Bytes _pixels;
  std::unique_ptr<DisplayObject> _drawing;
  std::uint64_t _stamp = nextStamp();
};

/// A rectangle of a texture, which must outlive it.
struct TextureRegion {
  const Texture* texture = nullptr;
  Rect texels;

  static TextureRegion whole(const Texture& texture) {
    return {&texture, {0, 0, static_cast<double>(texture.width()), static_cast<double>(texture.height())}};
  }
};

/// How a distance field is shown.
struct DistanceFieldStyle {
  double softness = 0.25;  ///< A quarter gives an edge one pixel wide.
  bool glow = false;
};

}  // namespace engine
