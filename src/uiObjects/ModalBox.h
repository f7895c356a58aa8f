#pragma once

#include "Main.h"
#include "engine/Quad.h"

/// A box in the middle of a black backdrop that keeps touches from everything beneath. It starts hidden.
class ModalBox : public engine::Sprite {
 protected:
  ModalBox(const engine::Rect& area, double boxWidth, double boxHeight);

  void fadeIn(double seconds = 0.2);

  /// Hides the widget when the fade is over, and then calls `onHidden`.
  void fadeOut(std::function<void()> onHidden = {});

  engine::Quad& _bg;
  engine::Sprite& _boxSprite;

 private:
  void fade(double seconds, double share, std::function<void()> onComplete);
};
