/*
 * Puts together a rounded quad and two equal bars, turned 45 degrees either way, entirely in the
 * constructor.
 */
#pragma once

#include "RoundedQuad.h"
#include "engine/Quad.h"
#include "engine/Sprite.h"

/// The drawing of the close button: a cross on a rounded rectangle.
class CloseRQuadButtonBitmap final : public engine::Sprite {
 public:
  CloseRQuadButtonBitmap(int radius, int buttonWidth, int buttonHeight, engine::Color fillColor,
                         engine::Color shapeColor) {
    width = buttonWidth;
    height = buttonHeight;
    add<RoundedQuad>(radius, buttonWidth, buttonHeight, fillColor);
    // On a button 70 wide and 80 high, each bar is 10 by 50.
    for (const double angle : {45, -45}) {
      auto& bar =
          add<engine::Quad>(engine::Rect{width / 2, height / 2, width / 7, 2.5 * height / 4}, shapeColor);
      // Both bars turn about their own middle, which is the same point, so they cross there.
      bar.pivot = bar.box().center();
      bar.rotation = angle;
    }
  }
};
