#pragma once

#include "Main.h"

/// A rounded, coloured rectangle with a text. It has no pressed look: its owner answers a touch at once.
class TileButton final : public engine::Sprite {
 public:
  TileButton(const engine::Rect& area, engine::Color fill, std::string_view text);

  /// The style of a button's text in `language`.
  static engine::TextStyle labelStyle(int fontSize, int language = Main::_lang);

  void setContent(std::string_view text) { _label.setText(text); }

 private:
  engine::Image& _background;
  engine::Label& _label;
};
