#pragma once

#include "uiObjects/ModalBox.h"

/// The prompt that asks for a rating. It removes itself once it has been answered.
class RateBox final : public ModalBox {
 public:
  RateBox(int boxWidth, int boxHeight, engine::Color boxColor);

  /// Adds the running time since the last call to the stored sum, and returns whether to ask.
  static bool countTimeAndCheck();

  void show();
  void hide();

 private:
  void onRateTileButton();
  void onNoTileButton();
  void onNotShowAgainTileButton();
};
