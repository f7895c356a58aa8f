#include "platform/PangoTypesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/Owned.h"

namespace platform {
namespace {

template <class T>
using Object = Owned<T, g_object_unref>;

/// All text is shaped at this one size and scaled, since Pango searches the fonts anew for each size.
constexpr double unitsPerEm = 128.0 * PANGO_SCALE;

double toEm(int units) { return units / unitsPerEm; }

/// Chinese, Japanese and Korean share characters but draw them differently.
std::string cjkFamily(const std::string& language) {
  if (language == "ja") return "Noto Sans CJK JP";
  return language == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK SC";
}

std::string familiesFor(const engine::Font& font) {
  return (font.family.empty() ? "" : font.family + ",") +
         "Liberation Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Bengali," +
         cjkFamily(font.language);
}

/// Korean puts spaces between its words and breaks its lines only there, never between the syllables of a
/// word as Chinese and Japanese may between their characters.
bool breaksOnlyAtSpaces(const std::string& language) { return language == "ko"; }

using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

/// Keeps each run of characters between spaces on one line. A run too long for the width overflows it,
/// and the label sets the text smaller.
Attributes wordsKeptWhole(const std::string& text) {
  constexpr std::string_view spaces = " \t\n\r";
  Attributes attributes(pango_attr_list_new());
  for (std::size_t start = text.find_first_not_of(spaces); start != std::string::npos;
       start = text.find_first_not_of(spaces, start)) {
    const std::size_t end = std::min(text.find_first_of(spaces, start), text.size());
    PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes.get(), whole);
    start = end;
  }
  return attributes;
}

/// Faces for the Arabic script commonly have very tall lines, and layouts for it count on that. Noto's has
/// not, so its lines are given the room here.
void makeRoomForArabicScript(engine::TextLine& line) {
  line.ascent = std::max(line.ascent, 1.55);
  line.descent = std::max(line.descent, 0.8);
}

}  // namespace

struct PangoTypesetter::Library {
  Object<PangoFontMap> fontMap{pango_cairo_font_map_new()};
  Object<PangoContext> context{pango_font_map_create_context(fontMap.get())};
  Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
  std::vector<Object<PangoFont>> faces;

  int faceOf(PangoFont* font) {
    const auto known = std::ranges::find(faces, font, &Object<PangoFont>::get);
    const auto index = static_cast<int>(known - faces.begin());
    if (known == faces.end()) faces.emplace_back(g_object_ref(font));
    return index;
  }

  engine::TextLine convert(PangoLayoutLine& line) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(&line, &ink, &logical);
    engine::TextLine result{.width = toEm(logical.width),
                            .ascent = toEm(PANGO_ASCENT(logical)),
                            .descent = toEm(PANGO_DESCENT(logical)),
                            .inkAscent = toEm(PANGO_ASCENT(ink)),
                            .inkDescent = toEm(PANGO_DESCENT(ink))};
    int pen = 0;
    for (const GSList* link = line.runs; link; link = link->next) {
      const auto& run = *static_cast<PangoLayoutRun*>(link->data);
      for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        if ((glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
          ++result.missingGlyphs;
        } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
          result.glyphs.push_back({{faceOf(run.item->analysis.font), glyph.glyph},
                                   {toEm(pen + glyph.geometry.x_offset), toEm(glyph.geometry.y_offset)}});
        }
        pen += glyph.geometry.width;
      }
    }
    return result;
  }
};

PangoTypesetter::PangoTypesetter() : _library(std::make_unique<Library>()) {
  // Unhinted outlines keep their proportions at every size.
  cairo_font_options_t* options = _library->options.get();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(_library->context.get(), options);
  pango_context_set_round_glyph_positions(_library->context.get(), FALSE);
}

PangoTypesetter::~PangoTypesetter() = default;

std::vector<engine::TextLine> PangoTypesetter::shape(const std::string& text, const engine::Font& font,
                                                     double wrapWidth) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
  pango_font_description_set_family(description.get(), familiesFor(font).c_str());
  pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description.get(), unitsPerEm);
  pango_context_set_language(_library->context.get(), pango_language_from_string(font.language.c_str()));

  const Object<PangoLayout> layout(pango_layout_new(_library->context.get()));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  if (wrapWidth > 0) pango_layout_set_width(layout.get(), static_cast<int>(wrapWidth * unitsPerEm));
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  if (breaksOnlyAtSpaces(font.language))
    pango_layout_set_attributes(layout.get(), wordsKeptWhole(text).get());

  std::vector<engine::TextLine> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
    lines.push_back(_library->convert(*static_cast<PangoLayoutLine*>(link->data)));
  }
  if (font.language == "ar" || font.language == "ur") std::ranges::for_each(lines, makeRoomForArabicScript);
  return lines;
}

engine::GlyphBitmap PangoTypesetter::rasterize(engine::GlyphId glyph, double pixelSize, double shift) {
  using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
  using Canvas = Owned<cairo_t, cairo_destroy>;
  cairo_scaled_font_t* face =
      pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(_library->faces.at(glyph.face).get()));
  const cairo_glyph_t outline{glyph.index, 0, 0};
  const double scale = pixelSize * PANGO_SCALE / unitsPerEm;

  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(face, &outline, 1, &ink);
  if (ink.width <= 0 || ink.height <= 0) return {};
  engine::GlyphBitmap bitmap{.left = static_cast<int>(std::floor(ink.x_bearing * scale)) - 1,
                             .top = static_cast<int>(std::floor(ink.y_bearing * scale)) - 1,
                             .height = static_cast<int>(ink.height * scale) + 4};
  // As wide as Cairo's rows, so that the rows need no repacking.
  bitmap.width = cairo_format_stride_for_width(CAIRO_FORMAT_A8, static_cast<int>(ink.width * scale) + 5);
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

  const Surface surface(cairo_image_surface_create_for_data(bitmap.coverage.data(), CAIRO_FORMAT_A8,
                                                            bitmap.width, bitmap.height, bitmap.width));
  const Canvas canvas(cairo_create(surface.get()));
  // Filled as a path, because Cairo puts glyphs on whole pixels only.
  cairo_translate(canvas.get(), shift - bitmap.left, -bitmap.top);
  cairo_set_font_face(canvas.get(), cairo_scaled_font_get_font_face(face));
  cairo_set_font_options(canvas.get(), _library->options.get());
  cairo_set_font_size(canvas.get(), pixelSize);
  cairo_glyph_path(canvas.get(), &outline, 1);
  cairo_fill(canvas.get());
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace platform
