#pragma once

#include "engine/Texture.h"

/// The pictures of the games and of the publisher's other apps.
struct Icons {
  static engine::TextureRegion getTexture(std::string_view name);
};
