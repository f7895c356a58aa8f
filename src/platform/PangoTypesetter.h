#pragma once

#include <memory>

#include "engine/host/Typesetter.h"

namespace platform {

/// Shapes with Pango and draws glyphs with Cairo, from the system's fonts.
class PangoTypesetter final : public engine::Typesetter {
 public:
  /// Pango starts reading the font list on a thread of its own, so make this before the window.
  PangoTypesetter();
  ~PangoTypesetter() override;

  std::vector<engine::TextLine> shape(const std::string& text, const engine::Font& font,
                                      double wrapWidth) override;
  engine::GlyphBitmap rasterize(engine::GlyphId glyph, double pixelSize, double shift) override;

 private:
  struct Library;
  std::unique_ptr<Library> _library;
};

}  // namespace platform
