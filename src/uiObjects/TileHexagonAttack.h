#pragma once

#include "uiObjects/TileHexagon.h"

/// A tile of the Attack games: without a text it is a bad hexagon, with an angry face.
class TileHexagonAttack final : public TileHexagon {
 public:
  TileHexagonAttack(int tileWidth, engine::Color fill, std::string_view number, int fontSize = 0)
      : TileHexagon(tileWidth, fill, number, fontSize), _face(add<Sprite>()) {
    // The features are holes in the hexagon; a dark core keeps the cell beneath from showing through.
    auto& core = _face.add(Main::hexagonImage(tileWidth * 9 / 10, Main::_stageColor));
    core.position = box().center() - core.box().center();
    _face.add(Main::hexagonAngryImage(tileWidth, Main::_lockedColor));
    _face.visible = number.empty();
  }

  void setNumber(std::string_view number) override {
    TileHexagon::setNumber(number);
    _face.visible = number.empty();
  }

 private:
  engine::Sprite& _face;
};
