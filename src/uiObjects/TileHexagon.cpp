/*
 * Both constructors end in the same layout: the background is added first, the label takes its
 * box, and the tile takes that box too.
 */
#include "uiObjects/TileHexagon.h"

namespace {

// A size of 0 is replaced here, so both constructors can pass it on unchanged.
engine::TextStyle numberStyle(int tileWidth, int fontSize) {
  // The margin makes a long number shrink before it reaches the slanted edges.
  return Main::switch2TextFieldTextRenderer(fontSize != 0 ? fontSize : Main::_tileFontSizeColumns)
      .padded({.sides = 0.1 * tileWidth});
}

}  // namespace

TileHexagon::TileHexagon(int tileWidth, engine::Color fill, std::string_view number, int fontSize)
    : TileHexagon(Main::hexagonImage(tileWidth, fill), tileWidth, number, fontSize) {}

// The label is laid out in the background's box, so `_background` has to be initialised before
// `_label`.
TileHexagon::TileHexagon(std::unique_ptr<engine::DisplayObject> background, int tileWidth,
                         std::string_view number, int fontSize)
    : _background(add(std::move(background))),
      _label(add<engine::Label>(Main::textCache(), _background.box(), numberStyle(tileWidth, fontSize),
                                number)) {
  place(_background.box());
  touchable = false;
}
