#pragma once

#include <map>
#include <tuple>

#include "engine/Texture.h"
#include "engine/host/Typesetter.h"

namespace engine {

/// Remembers shaped texts and keeps the drawn glyphs in one texture, so that all text on the stage
/// fits into one batch. Both stores are bounded: a full one starts afresh.
class TextCache {
 public:
  struct Glyph {
    TextureRegion region;
    Point offset;  ///< Of the region's top-left corner, in pixels from the pen.
  };

  explicit TextCache(Typesetter& typesetter) : _typesetter(typesetter) { startAtlas(firstAtlasSide); }

  /// The result is valid until the next call.
  const std::vector<TextLine>& shape(const std::string& text, const Font& font, double wrapWidth);

  /// `shift` is the part of a pixel, from 0 up to 1, by which the pen stands to the right.
  Glyph glyph(GlyphId id, double pixelSize, double shift);

  /// Rises whenever the glyph texture starts afresh, which voids the glyphs handed out before.
  int generation() const { return _generation; }

 private:
  static constexpr int firstAtlasSide = 512;
  static constexpr int largestAtlasSide = 2048;
  static constexpr std::size_t mostTexts = 512;

  void startAtlas(int side);
  Rect insert(const GlyphBitmap& bitmap);

  Typesetter& _typesetter;
  std::map<std::tuple<std::string, Font, double>, std::vector<TextLine>, std::less<>> _texts;
  std::map<std::tuple<GlyphId, float, int>, Glyph> _glyphs;

  std::vector<std::uint8_t> _pixels;
  Texture _texture{TextureKind::mask, 0, 0, {}};
  int _generation = 0;

  // Glyphs are packed left to right on shelves.
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace engine
