/*
 * Builds textures from borrowed pixels or from an owned drawing, and takes a new stamp whenever
 * the pixels are replaced.
 */
#include "engine/Texture.h"

namespace engine {

Texture::Texture(TextureKind kind, int width, int height, Bytes pixels)
    : _kind(kind), _width(width), _height(height), _pixels(pixels) {}

// The sizes are read before the move empties `drawing`, because `_drawing` is declared after them.
Texture::Texture(std::unique_ptr<DisplayObject> drawing)
    : _kind(TextureKind::picture),
      _width(std::max(1, static_cast<int>(drawing->width))),
      _height(std::max(1, static_cast<int>(drawing->height))),
      _drawing(std::move(drawing)) {}

void Texture::setPixels(int width, int height, Bytes pixels) {
  _width = width;
  _height = height;
  _pixels = pixels;
  _stamp = nextStamp();
}

std::uint64_t Texture::nextStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace engine
