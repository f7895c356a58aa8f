/*
 * Parses a text description into named rectangles, all of which refer to the one texture that the
 * atlas holds.
 */
#include "engine/TextureAtlas.h"

#include <sstream>
#include <stdexcept>

namespace engine {

TextureAtlas::TextureAtlas(TextureKind kind, Bytes pixels, Bytes description) : _texture(kind, 0, 0, {}) {
  std::istringstream lines(std::string(description.begin(), description.end()));
  int width = 0;
  int height = 0;
  lines >> width >> height;
  _texture.setPixels(width, height, pixels);

  std::string name;
  // Reading stops at the first incomplete or malformed entry, and a repeated name keeps its last
  // rectangle.
  for (Rect r; lines >> name >> r.x >> r.y >> r.width >> r.height;) _regions[name] = r;
}

TextureRegion TextureAtlas::getTexture(std::string_view name) const {
  const auto region = _regions.find(name);
  if (region == _regions.end()) throw std::out_of_range("no image named " + std::string(name));
  return {&_texture, region->second};
}

}  // namespace engine
