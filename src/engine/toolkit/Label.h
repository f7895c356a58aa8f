#pragma once

#include <optional>
#include <string_view>

#include "engine/DisplayObject.h"
#include "engine/TextCache.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center };

struct Padding {
  double top = 0;
  double sides = 0;
  double bottom = 0;

  static Padding all(double width) { return {width, width, width}; }
};

struct TextStyle {
  Font font;
  double size = 20;
  double leading = 0;  ///< Added to the line height, but lines never come so close as to overprint.
  HAlign hAlign = HAlign::center;
  VAlign vAlign = VAlign::center;
  Padding padding;
  bool wordWrap = false;

  // Copies with one thing changed.
  TextStyle aligned(HAlign across, VAlign down) const;
  TextStyle atTop() const { return aligned(hAlign, VAlign::top); }
  TextStyle padded(Padding margins) const;
  TextStyle unwrapped() const;
};

/// A text in a box, in the object's colour. A text that would overflow the box is set smaller; a box
/// without a height holds any number of lines. Labels take no touches.
class Label : public DisplayObject {
 public:
  Label(TextCache& cache, const Rect& area, TextStyle style, std::string_view text = {});

  const std::string& text() const { return _text; }
  void setText(std::string_view text);

  const TextStyle& style() const { return _style; }
  void setStyle(TextStyle style);

  /// The box around the text as it is drawn.
  Rect inkBounds() const { return layout().ink; }

  /// The height that the text and the padding need.
  double contentHeight() const { return layout().contentHeight; }

  /// The size in which the text is drawn: the style's, unless it had to shrink.
  double drawnSize() const { return layout().size; }

  void paint(Painter& painter) const override;

 private:
  struct Line {
    Point origin;  ///< The left end of the baseline.
    std::vector<TextLine::Glyph> glyphs;
  };

  struct Layout {
    Rect box;
    double size = 0;
    std::vector<Line> lines;
    Rect ink;
    double contentHeight = 0;
  };

  const Layout& layout() const;
  Layout layOutAt(double size) const;
  bool fits(const Layout& layout) const;

  TextCache& _cache;
  TextStyle _style;
  std::string _text;
  mutable std::optional<Layout> _layout;  ///< Made when first needed, so a hidden label costs nothing.
};

}  // namespace engine
