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
      // A label shrinks a text that overflows it; a player must hardly notice.
      EXPECT_GE(label->drawnSize(), 0.9 * label->style().size);
      // The titles of a menu, the only texts that are not bold, shrink together in a narrow grid.
      if (!label->style().font.bold) {
        EXPECT_GE(label->drawnSize(), 0.75 * Main::_smallFontSize);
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
