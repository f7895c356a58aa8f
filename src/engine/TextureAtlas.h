#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

/// Named images that share one texture.
class TextureAtlas {
 public:
  /// `description` is a line "width height", then a line "name x y width height" for each image.
  /// `pixels` must outlive the atlas.
  TextureAtlas(TextureKind kind, Bytes pixels, Bytes description);

  bool contains(std::string_view name) const { return _regions.contains(name); }

  /// Throws `std::out_of_range` for a name that the atlas lacks.
  TextureRegion getTexture(std::string_view name) const;

 private:
  Texture _texture;
  std::map<std::string, Rect, std::less<>> _regions;
};

}  // namespace engine
