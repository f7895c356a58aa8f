/*
 * Lays out text lazily and paints it glyph by glyph. `layout` keeps one result until the text, the
 * style or the box changes; the painting and the measuring getters all go through it. Each attempt
 * shapes the text, stacks the baselines and places the lines, and smaller sizes are tried while
 * the ink overflows. Layout lengths are in the label's units, while glyphs are shaped in em and
 * rasterised in pixels.
 */
#include "engine/toolkit/Label.h"

#include "engine/Painter.h"

namespace engine {
namespace {

constexpr double leastLineGap = 0.05;  // em, between the ink of two lines
constexpr double shrinkStep = 0.95;
constexpr double smallestShrink = 0.4;

/// The greatest value that `measure` has in any line. All lines of a text share their height, so that
/// one of digits or an empty one keeps step with those in a tall script.
double greatest(const std::vector<TextLine>& lines, double TextLine::*measure) {
  // Needs at least one line, since the result of the search is dereferenced.
  return *std::ranges::max_element(lines, {}, measure).*measure;
}

/// The baseline of each line, measured from the top of the first.
std::vector<double> stack(const std::vector<TextLine>& lines, double size, double leading) {
  const double ascent = greatest(lines, &TextLine::ascent) * size;
  const double wanted = ascent + greatest(lines, &TextLine::descent) * size + leading;
  std::vector<double> baselines{ascent};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Negative leading may pull lines together only until their ink nearly meets. At size 20, with
    // a wanted step of 15, an ink descent of 0.2 and an ink ascent of 0.7, the step becomes (0.2 +
    // 0.7 + 0.05) * 20 = 19.
    const double needed = (lines[i - 1].inkDescent + lines[i].inkAscent + leastLineGap) * size;
    baselines.push_back(baselines.back() + std::max(wanted, needed));
  }
  return baselines;
}

double shareLeftOf(HAlign align) {
  if (align == HAlign::center) return 0.5;
  return align == HAlign::right ? 1 : 0;
}

}  // namespace

TextStyle TextStyle::aligned(HAlign across, VAlign down) const {
  TextStyle copy = *this;
  copy.hAlign = across;
  copy.vAlign = down;
  return copy;
}

TextStyle TextStyle::padded(Padding margins) const {
  TextStyle copy = *this;
  copy.padding = margins;
  return copy;
}

TextStyle TextStyle::unwrapped() const {
  TextStyle copy = *this;
  copy.wordWrap = false;
  return copy;
}

Label::Label(TextCache& cache, const Rect& area, TextStyle style, std::string_view text)
    : _cache(cache), _style(std::move(style)), _text(text) {
  place(area);
  touchable = false;
}

void Label::setText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _layout.reset();
}

void Label::setStyle(TextStyle style) {
  _style = std::move(style);
  _layout.reset();
}

void Label::paint(Painter& painter) const {
  if (_text.empty()) return;
  const Layout& laidOut = layout();
  const double pixel = 1 / painter.scale();
  const double pixelSize = laidOut.size / pixel;
  for (const Line& line : laidOut.lines) {
    const Rect reach{laidOut.ink.x, line.origin.y - 2 * laidOut.size, laidOut.ink.width, 3 * laidOut.size};
    if (!painter.shows(reach)) continue;

    // Glyphs lie texel on pixel, which keeps them sharp.
    const Point origin = painter.snap(line.origin);
    for (const auto& [id, penInEm] : line.glyphs) {
      const Point pen = penInEm * pixelSize;
      // The fraction cut off across goes to the glyph cache as a shift, so spacing stays finer
      // than a pixel: a pen at 7.3 draws at 7 with a shift of 0.3. Down the page the pen is merely
      // rounded.
      const Point wholePen{std::floor(pen.x), std::round(pen.y)};
      const auto [region, offset] = _cache.glyph(id, pixelSize, pen.x - wholePen.x);
      const Point corner = origin + (wholePen + offset) * pixel;
      painter.drawTexture(
          region, {corner.x, corner.y, region.texels.width * pixel, region.texels.height * pixel}, color);
    }
  }
}

const Label::Layout& Label::layout() const {
  if (_layout && _layout->box == box()) return *_layout;
  Layout laidOut = layOutAt(_style.size);
  // The limit is tested before each step, so the last size can fall just below it: a style of 20
  // stops at about 7.94, not 8. That layout is kept even if it still overflows.
  while (!fits(laidOut) && laidOut.size > smallestShrink * _style.size) {
    laidOut = layOutAt(laidOut.size * shrinkStep);
  }
  return _layout.emplace(std::move(laidOut));
}

Label::Layout Label::layOutAt(double size) const {
  const Padding& padding = _style.padding;
  const double room = width - 2 * padding.sides;
  // The wrap width is in em, so a smaller size fits more on a line: a room of 200 is 10 em at size
  // 20 and 12.5 em at 16. Zero turns wrapping off.
  const auto& lines = _cache.shape(_text, _style.font, _style.wordWrap ? room / size : 0);
  const std::vector<double> baselines = stack(lines, size, _style.leading * size / _style.size);

  Layout result{.box = box(), .size = size};
  result.contentHeight =
      padding.top + baselines.back() + greatest(lines, &TextLine::descent) * size + padding.bottom;
  // Content taller than the box makes the centring term negative, which can lift the ink above 0,
  // where `fits` notices it.
  const double top =
      padding.top + (_style.vAlign == VAlign::center ? (height - result.contentHeight) / 2 : 0);
  const auto leftOf = [&](double lineWidth) {
    return padding.sides + (room - lineWidth) * shareLeftOf(_style.hAlign);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    result.lines.push_back({{leftOf(lines[i].width * size), top + baselines[i]}, lines[i].glyphs});
  }

  const double widest = greatest(lines, &TextLine::width) * size;
  const double inkTop = top + baselines.front() - lines.front().inkAscent * size;
  const double inkBottom = top + baselines.back() + lines.back().inkDescent * size;
  result.ink = {leftOf(widest), inkTop, widest, inkBottom - inkTop};
  return result;
}

bool Label::fits(const Layout& layout) const {
  // The half unit of slack keeps a tiny excess from shrinking the text. Vertically only the ink
  // counts, so the text may use up its top and bottom padding before it shrinks.
  const bool fitsAcross = layout.ink.width <= width - 2 * _style.padding.sides + 0.5;
  return fitsAcross && (height == 0 || (layout.ink.y >= 0 && layout.ink.bottom() <= height));
}

}  // namespace engine
