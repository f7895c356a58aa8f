/*
 * One label and one icon serve every message. `show` and `showLines` both go through `present`,
 * which sets up the icon, the label's area, its style and its text before the fade in.
 */
#include "uiObjects/MessageBox.h"

namespace {

engine::TextStyle messageStyle() {
  return Main::textStyle(Main::_scoreFontSizeNormal, 3).padded(engine::Padding::all(Main::_tile6thSize));
}

}  // namespace

MessageBox::MessageBox(engine::Color boxColor)
    : ModalBox(Main::containerArea(), Main::_messageBoxWidth, Main::_messageBoxWidth) {
  _boxSprite.add(Main::roundedSquareImage(Main::_messageBoxWidth, boxColor));

  const double side = Main::_tileHalfSize;
  const engine::Rect iconBox{(_boxSprite.width - side) / 2, 1.0 * Main::_tile12thSize, side, side};
  _removeIcon = &_boxSprite.add(Main::iconImage("delete", iconBox, engine::white));
  _removeIcon->style = Main::dfGlowStyle();

  _label = &_boxSprite.add<engine::Label>(Main::textCache(), _boxSprite.box(), messageStyle());
}

void MessageBox::show(std::string_view message, bool showRemoveIcon) {
  present(message, messageStyle(), showRemoveIcon);
}

void MessageBox::showLines(std::string_view lines) {
  present(lines, messageStyle().unwrapped(), /*showRemoveIcon=*/false);
}

void MessageBox::present(std::string_view message, const engine::TextStyle& style, bool showRemoveIcon) {
  // With a half tile of 36 and a twelfth of 6, the icon spans 6 to 42 and the text area starts at
  // 48, leaving equal gaps above and below the icon.
  const double top = showRemoveIcon ? Main::_tileHalfSize + 2 * Main::_tile12thSize : 0;
  _removeIcon->visible = showRemoveIcon;
  _label->place({0, top, _boxSprite.width, _boxSprite.height - top});
  // Set on every call, because an earlier `showLines` leaves the label unwrapped.
  _label->setStyle(style);
  _label->setText(message);
  fadeIn();
}
