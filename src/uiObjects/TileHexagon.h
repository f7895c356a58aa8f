#pragma once

#include "Main.h"

/// One tile: a coloured hexagon with a text, placed by its top-left corner. It takes no touches.
class TileHexagon : public engine::Sprite {
 public:
  /// A `fontSize` of 0 stands for the usual one.
  TileHexagon(int tileWidth, engine::Color fill, std::string_view number, int fontSize = 0);

  engine::Color tileColor() const { return _background.color; }
  const std::string& number() const { return _label.text(); }
  void setColor(engine::Color fill) { _background.color = fill; }
  virtual void setNumber(std::string_view number) { _label.setText(number); }

 protected:
  /// The tile takes the box of `background`, which is `tileWidth` wide and already tinted.
  TileHexagon(std::unique_ptr<engine::DisplayObject> background, int tileWidth, std::string_view number,
              int fontSize);

 private:
  engine::DisplayObject& _background;
  engine::Label& _label;
};
