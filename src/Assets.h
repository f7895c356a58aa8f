#pragma once

#include "engine/TextureAtlas.h"

/// Reads the atlas that the build has baked under `name`.
engine::TextureAtlas initializeTextureAtlas(engine::TextureKind kind, const std::string& name);

/// The interface images: white distance fields, to be tinted.
struct Assets {
  static engine::TextureRegion getTexture(std::string_view name);
};
