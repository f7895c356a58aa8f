#pragma once

#include "uiObjects/ModalBox.h"

/// The box of a paused game, with the button that resumes it.
class PausedBox final : public ModalBox {
 public:
  PausedBox(engine::Color boxColor, std::function<void()> onResume);

  void show();

  /// Lets touches through at once, while it still fades.
  void hide();
};
