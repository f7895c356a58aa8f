#pragma once

#include "Main.h"

/// A game's instructions, with the link to its video. It removes itself when it is closed.
class PopUp final : public engine::Sprite {
 public:
  PopUp(std::string_view youtubeURL, std::string_view description);

  void show();
  void hide();

 private:
  void addScrollArea(const engine::Rect& area, std::string_view youtubeURL, std::string_view description);

  bool _isClosing = false;
};
