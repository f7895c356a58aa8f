#pragma once

#include "Main.h"

/// The game's name on its title overlay.
class GameTitleLabel final : public engine::Label {
 public:
  // The title hangs from the top of a box that starts a sixth of the way down the container, spans
  // its width and is half the stage high.
  GameTitleLabel(std::string_view title, engine::Color tint)
      : Label(Main::textCache(),
              {0, Main::_containerHeight / 6, Main::_containerWidth, Main::_halfStageHeight},
              Main::textStyle(Main::_fontSizeGameTitle, 3)
                  .atTop()
                  .padded(engine::Padding::all(Main::_tile12thSize)),
              title) {
    color = tint;
  }
};
