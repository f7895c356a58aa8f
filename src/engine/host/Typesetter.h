#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Font {
  std::string family;           ///< Empty for the theme's font.
  std::string language = "en";  ///< ISO 639-1; picks the fallback fonts and their letter forms.
  bool bold = false;

  auto operator<=>(const Font&) const = default;
};

/// One glyph of one of the typesetter's faces.
struct GlyphId {
  int face = 0;
  std::uint32_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

/// One shaped line. Lengths are in em, so that one shaping serves every font size.
struct TextLine {
  struct Glyph {
    GlyphId id;
    Point pen;  ///< From the left end of the baseline.
  };

  std::vector<Glyph> glyphs;
  double width = 0;
  double ascent = 0;
  double descent = 0;
  double inkAscent = 0;
  double inkDescent = 0;
  int missingGlyphs = 0;  ///< Characters that no font has.
};

struct GlyphBitmap {
  int left = 0;  ///< The top-left corner, in pixels from the pen.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The host's text shaping and glyph drawing.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  /// Breaks UTF-8 `text` at its line breaks and, when `wrapWidth` (em) is above 0, where the font's language
  /// allows: between words, which in Korean means only at spaces, and between any two characters of Chinese
  /// or Japanese.
  virtual std::vector<TextLine> shape(const std::string& text, const Font& font, double wrapWidth) = 0;

  /// Draws a glyph `pixelSize` to the em, with the pen `shift` of a pixel to the right.
  virtual GlyphBitmap rasterize(GlyphId glyph, double pixelSize, double shift) = 0;
};

}  // namespace engine
