/*
 * Sizes a rounded background from the area, fits the label to that background's box, and then
 * places the whole sprite.
 */
#include "uiObjects/TileButton.h"

TileButton::TileButton(const engine::Rect& area, engine::Color fill, std::string_view text)
    : _background(add(Main::roundedQuadImage(area.height / 10, static_cast<int>(area.width),
                                             static_cast<int>(area.height), fill))),
      _label(add<engine::Label>(Main::textCache(), _background.box(), labelStyle(Main::_tileFontSizeSmall),
                                text)) {
  place(area);
}

// `language` can differ from the current one. Right-to-left text gets a bottom padding, which
// lifts it within the button.
engine::TextStyle TileButton::labelStyle(int fontSize, int language) {
  return Main::textStyle(fontSize, 0, language)
      .padded({.sides = Main::_tile12thSize / 2.0,
               .bottom = Main::isRightToLeft(language) ? Main::_tile8thSize : 0.0});
}
