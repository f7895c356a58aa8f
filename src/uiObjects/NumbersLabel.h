#pragma once

#include "Main.h"

/// A number, in the same font in every language. It starts as "0".
class NumbersLabel final : public engine::Label {
 public:
  NumbersLabel(const engine::Rect& area, int fontSize, engine::VAlign vAlign = engine::VAlign::center,
               engine::Color tint = engine::white)
      : Label(Main::textCache(), area,
              Main::switch2TextFieldTextRenderer(fontSize).aligned(engine::HAlign::center, vAlign), "0") {
    color = tint;
  }
};
