#pragma once

#include "Assets.h"

/// The pictures of the games and of the publisher's other apps.
struct Icons {
  static engine::TextureRegion getTexture(std::string_view name) {
    static const engine::TextureAtlas atlas = initializeTextureAtlas(engine::TextureKind::picture, "icons");
    return atlas.getTexture(name);
  }
};
