/*
 * Joins two baked files, the pixels and the regions, into an atlas, and keeps the interface atlas
 * from its first use on.
 */
#include "Assets.h"

#include "Embedded.h"

engine::TextureAtlas initializeTextureAtlas(engine::TextureKind kind, const std::string& name) {
  return {kind, embeddedFile(name + ".pixels"), embeddedFile(name + ".regions")};
}

engine::TextureRegion Assets::getTexture(std::string_view name) {
  static const engine::TextureAtlas atlas =
      initializeTextureAtlas(engine::TextureKind::distanceField, "interface");
  return atlas.getTexture(name);
}
