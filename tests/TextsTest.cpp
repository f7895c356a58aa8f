#include <sstream>

#include "tests/support/AppTest.h"
#include "tests/support/Tour.h"

namespace {

using engine::Label;
using engine::Rect;

Rect inkOnStage(const Label& label) {
  const Rect ink = label.inkBounds();
  const Point a = label.localToGlobal({ink.x, ink.y});
  const Point b = label.localToGlobal({ink.right(), ink.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

/// Scrolled content reaches under its neighbours without being seen there. The stage, which has no
/// parent, clips only the margins of the window.
bool isClipped(const engine::DisplayObject& object) {
  const engine::Sprite* parent = object.parent();
  return parent && parent->parent() && (parent->clipsChildren || isClipped(*parent));
}

std::vector<engine::GlyphId> glyphsOf(const engine::TextLine& line) {
  std::vector<engine::GlyphId> glyphs(line.glyphs.size());
  std::ranges::transform(line.glyphs, glyphs.begin(), &engine::TextLine::Glyph::id);
  return glyphs;
}

/// The words of a wrapped label that none of its lines holds whole.
std::vector<std::string> splitWords(const Label& label, engine::TextCache& cache) {
  const engine::TextStyle& style = label.style();
  // The label wraps its text to its width less the padding, at the size in which it draws it.
  const double wrapWidth = (label.width - 2 * style.padding.sides) / label.drawnSize();
  std::vector<std::vector<engine::GlyphId>> lines;
  for (const engine::TextLine& line : cache.shape(label.text(), style.font, wrapWidth)) {
    lines.push_back(glyphsOf(line));
  }
  std::vector<std::string> split;
  std::istringstream words(label.text());
  for (std::string word; words >> word;) {
    const std::vector<engine::GlyphId> glyphs = glyphsOf(cache.shape(word, style.font, 0).front());
    const auto holds = [&](const auto& line) { return !std::ranges::search(line, glyphs).empty(); };
    if (std::ranges::none_of(lines, holds)) split.push_back(word);
  }
  return split;
}

bool isOnASwitch(const Label& label) {
  const engine::Sprite* button = label.parent();
  return button && (button->name == "_gamepad" || button->name == "_autoSave");
}

class Texts : public AppTest, public testing::WithParamInterface<std::string_view> {
 protected:
  void checkLabels(const engine::DisplayObject& front) {
    std::vector<const Label*> placed;
    for (const Label* label : shown<Label>(&front)) {
      if (label->text().empty()) continue;
      SCOPED_TRACE(label->text());
      for (const engine::TextLine& line : stage().textCache().shape(label->text(), label->style().font, 0)) {
        EXPECT_EQ(line.missingGlyphs, 0);
      }
      // A label shrinks a text that overflows it; a player must hardly notice. The one-tile switches of
      // the options are the tightest place: there a word such as "Kapalı" may give up a little more.
      EXPECT_GE(label->drawnSize(), (isOnASwitch(*label) ? 0.85 : 0.9) * label->style().size);
      // The titles of a menu, the only texts that are not bold, shrink together in a narrow grid.
      if (!label->style().font.bold) {
        EXPECT_GE(label->drawnSize(), 0.75 * Main::_smallFontSize);
      }
      // Korean is written with spaces between words, and breaks only there.
      if (label->style().font.language == "ko" && label->style().wordWrap) {
        EXPECT_EQ(splitWords(*label, stage().textCache()), std::vector<std::string>{});
      }
      if (isClipped(*label)) continue;
      for (const Label* other : placed) {
        EXPECT_TRUE(inkOnStage(*label).intersection(inkOnStage(*other)).isEmpty())
            << "overprints " << other->text();
      }
      placed.push_back(label);
    }
  }
};

TEST_P(Texts, HaveAllTheirGlyphsAndFitTheirPlaces) {
  setStored("language",
            static_cast<double>(std::ranges::find(TransLang::codes, GetParam()) - TransLang::codes.begin()));
  for (const Device device :
       {Device{}, Device{480, 800, 240}, Device{1440, 2960, 560}, Device{1920, 1080, 420}}) {
    launch(device);
    const TourStop check = [&](const std::string& name, const engine::DisplayObject& front) {
      SCOPED_TRACE(testing::Message() << name << " at " << device.width << 'x' << device.height);
      checkLabels(front);
    };
    tourMenus(*this, check);
    tourBoxes(*this, check);
    tourTitles(*this, check);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::ValuesIn(TransLang::codes),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
