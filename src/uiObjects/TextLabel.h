#pragma once

#include "Main.h"

/// A bold text in the language's font, which breaks only at its own line breaks. It starts as "0".
class TextLabel final : public engine::Label {
 public:
  TextLabel(const engine::Rect& area, int fontSize, engine::HAlign hAlign, engine::VAlign vAlign)
      : Label(Main::textCache(), area, Main::textStyle(fontSize).unwrapped().aligned(hAlign, vAlign), "0") {}
};
