#pragma once

#include "Main.h"
#include "engine/Quad.h"

/// A shade over the whole container, which takes every touch even at an alpha of 0.
class BackgroundShadow final : public engine::Quad {
 public:
  explicit BackgroundShadow(engine::Color fill) : Quad(Main::containerArea(), fill) {}
};
