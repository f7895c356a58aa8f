#pragma once

#include "Main.h"

/// A rounded, coloured rectangle with a text. It has no pressed look: its owner answers a touch at once.
class TileButton final : public engine::Sprite {
 public:
  /// A `fontSize` of 0 stands for the usual one.
  TileButton(const engine::Rect& area, engine::Color fill, std::string_view text, int fontSize = 0);

  /// The style of a button's text in `language`.
  static engine::TextStyle labelStyle(int fontSize, int language = Main::_lang);

  void setColor(engine::Color fill) { _background.color = fill; }
  void setContent(std::string_view text) { _label.setText(text); }

 private:
  engine::Image& _background;
  engine::Label& _label;
};
