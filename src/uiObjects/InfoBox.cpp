/*
 * The frame and the close button last as long as the box, while each `show` discards the old text
 * rows and builds new ones from the facts. A running row number places every line, so the rows
 * close up when one is left out. Touching the backdrop or the close button runs the same closure,
 * which hides the box and then calls `exitFunction`.
 */
#include "uiObjects/InfoBox.h"

#include "uiObjects/NumbersLabel.h"
#include "uiObjects/TextLabel.h"

namespace {

using engine::VAlign;

int boxWidth() { return 4 * Main::_tileSize; }
// Six rows of one tile and the quarter tile above them fill this height exactly, so another row
// needs a taller box.
int boxHeight() { return static_cast<int>(6.25 * Main::_tileSize); }

engine::Rect rowBox(int row, double x, double width) {
  const double height = Main::_tileSize;
  return {x, Main::_tileQuartSize + row * height, width, height};
}

}  // namespace

InfoBox::InfoBox(engine::Color boxColor, std::function<void()> exitFunction)
    : ModalBox(Main::containerArea(), boxWidth(), boxHeight()) {
  const auto close = [this, exitFunction = std::move(exitFunction)] {
    hide();
    exitFunction();
  };
  _bg.onTouchBegan(close);
  _boxSprite.add(Main::roundedQuadImage(boxWidth() / 18.0, boxWidth(), boxHeight(), boxColor));
  engine::Button& closeButton = _boxSprite.add(Main::closeButton(close));
  // With the pivot in its centre, the button's middle rather than its corner sits on its position.
  closeButton.pivot = closeButton.box().center();
}

void InfoBox::show(const Facts& facts) {
  // Otherwise the rows of the previous call would stay beneath the new ones. The pointer is null
  // until the first call.
  if (_rows) _rows->removeFromParent();
  _rows = &_boxSprite.add<Sprite>();

  const int fontSize = Main::_popUpFontSizeNormal;
  int row = 0;
  addRow(row++, TransLang::_matching_level_title, fontSize, facts.level);
  addRow(row++, TransLang::_min_number, fontSize, facts.min);
  addRow(row++, TransLang::_max_number, fontSize, facts.max);
  // Without a cost, the two lines below move up by one row.
  if (!facts.cost.empty()) addRow(row++, TransLang::_no_match_cost, Main::_tileFontSizeSmall, facts.cost);
  addLine(row++, Main::text(TransLang::_next_level_after), fontSize, VAlign::center);
  const std::string movesLeft = std::to_string(facts.nextLevelCount) + " " + facts.typeTitle;
  addLine(row, movesLeft, fontSize, VAlign::top).color = Main::_goldenColor;
  fadeIn();
}

void InfoBox::addRow(int row, const Translations& title, int titleFontSize, std::string_view value) {
  addLine(row, Main::text(title), titleFontSize, VAlign::center);
  const double valueWidth = 1.5 * Main::_tileSize;
  // The value stands opposite the title: with a tile of 40 its column starts at 160 - 60 = 100, or
  // at 10 when the text runs right to left.
  const double x = Main::_isRTL ? Main::_tileQuartSize : boxWidth() - valueWidth;
  _rows
      ->add<NumbersLabel>(rowBox(row, x, valueWidth), Main::_popUpFontSizeNormal, VAlign::center,
                          Main::_goldenColor)
      .setText(value);
}

engine::Label& InfoBox::addLine(int row, std::string_view text, int fontSize, VAlign vAlign) {
  const engine::Rect area = rowBox(row, Main::_tileQuartSize, boxWidth() - 2 * Main::_tileQuartSize);
  auto& line = _rows->add<TextLabel>(area, fontSize, Main::_langLabelHAlign, vAlign);
  line.setText(text);
  return line;
}
