/*
 * Serves shaped lines and glyph regions from two maps and asks the typesetter only on a miss. A
 * new glyph is copied onto the current shelf of the atlas or onto a new shelf below. When neither
 * has room, the atlas starts over at twice the side, up to its limit, and the generation rises.
 */
#include "engine/TextCache.h"

namespace engine {
namespace {

/// Small text needs glyphs at fractions of a pixel to be evenly spaced; large text does not.
int shiftSteps(double pixelSize) { return pixelSize < 40 ? 3 : 1; }

}  // namespace

const std::vector<TextLine>& TextCache::shape(const std::string& text, const Font& font, double wrapWidth) {
  const auto key = std::tie(text, font, wrapWidth);
  if (const auto known = _texts.find(key); known != _texts.end()) return known->second;
  if (_texts.size() >= mostTexts) _texts.clear();
  return _texts.emplace(key, _typesetter.shape(text, font, wrapWidth)).first->second;
}

TextCache::Glyph TextCache::glyph(GlyphId id, double pixelSize, double shift) {
  const int steps = shiftSteps(pixelSize);
  // With 3 steps, a shift of 0.5 falls into step 1 and is drawn at 1.5 / 3 = 0.5, the middle of
  // its third.
  const int step = static_cast<int>(shift * steps);
  const std::tuple key{id, static_cast<float>(pixelSize), step};
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

  const GlyphBitmap bitmap = _typesetter.rasterize(id, pixelSize, (step + 0.5) / steps);
  const Glyph glyph{{&_texture, insert(bitmap)},
                    {static_cast<double>(bitmap.left), static_cast<double>(bitmap.top)}};
  // Stored only after `insert`, which may empty the map by starting a new atlas.
  _glyphs[key] = glyph;
  return glyph;
}

void TextCache::startAtlas(int side) {
  _pixels.assign(static_cast<std::size_t>(side) * side, 0);
  _texture.setPixels(side, side, _pixels);
  _glyphs.clear();
  _shelfX = _shelfY = _shelfHeight = 0;
  ++_generation;
}

Rect TextCache::insert(const GlyphBitmap& bitmap) {
  // Refusing glyphs as large as the largest side lets the loop below end, as a fresh atlas of that
  // side holds the others.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) >= largestAtlasSide) return {};
  if (_shelfX + bitmap.width > _texture.width()) {
    _shelfY += std::exchange(_shelfHeight, 0);
    _shelfX = 0;
  }
  while (bitmap.width > _texture.width() || _shelfY + bitmap.height > _texture.height()) {
    startAtlas(std::min(2 * _texture.width(), largestAtlasSide));
  }

  const std::ptrdiff_t side = _texture.width();
  for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                _pixels.begin() + (_shelfY + row) * side + _shelfX);
  }
  _texture.setPixels(_texture.width(), _texture.height(), _pixels);

  const Rect texels{static_cast<double>(_shelfX), static_cast<double>(_shelfY),
                    static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  // The spare texel keeps neighbours from bleeding into each other.
  _shelfX += bitmap.width + 1;
  _shelfHeight = std::max(_shelfHeight, bitmap.height + 1);
  return texels;
}

}  // namespace engine
