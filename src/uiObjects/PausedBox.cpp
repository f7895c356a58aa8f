/*
 * Builds a square box from a tinted background, a message at its top and a round-the-middle play
 * button, then switches it on and off. The two methods set `touchable` before they start the fade,
 * so touches follow the new state at once.
 */
#include "uiObjects/PausedBox.h"

PausedBox::PausedBox(engine::Color boxColor, std::function<void()> onResume)
    : ModalBox(Main::containerArea(), Main::_messageBoxWidth, Main::_messageBoxWidth) {
  _boxSprite.add(Main::roundedSquareImage(Main::_messageBoxWidth, boxColor));

  const double topPadding = Main::_isRTL ? 0 : Main::_tileQuartSize + Main::_tile8thSize;
  const auto style = Main::textStyle(Main::_scoreFontSizeNormal, 3).atTop().padded({.top = topPadding});
  _boxSprite.add<engine::Label>(Main::textCache(), _boxSprite.box(), style,
                                Main::text(TransLang::_pausedBox_message));

  const double side = Main::_tileSize;
  // The middle is the button's top edge, so the button hangs in the lower half, clear of the
  // message.
  const engine::Point middle = _boxSprite.box().center();
  _boxSprite.add(Main::iconButton("play", {middle.x - side / 2, middle.y, side, side}, std::move(onResume)));
}

void PausedBox::show() {
  touchable = true;
  fadeIn();
}

void PausedBox::hide() {
  touchable = false;
  fadeOut();
}
