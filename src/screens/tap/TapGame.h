#pragma once

#include "screens/frame/PickGame.h"

/// What the Tap games vary beyond their definition.
struct TapVariant {
  int extraStarsAbove = 20;
  engine::Easing removalEasing = engine::Easing::easeIn;
  double refillFade = 0.3;
};

/// One touch takes the group of two or more under it.
class TapGame : public PickGame {
 protected:
  explicit TapGame(const GameDefinition& game, const TapVariant& variant = {});

 private:
  rules::HexLayout layOutBoard() const override;
  void startGame() override;
  void resumeGame(const SavedGame& saved) override;
  bool beginGesture(engine::Point point) override;
};
