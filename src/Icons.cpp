#include "Icons.h"

#include "Assets.h"

engine::TextureRegion Icons::getTexture(std::string_view name) {
  // A menu shows the icons of one page only, and a page costs nothing until it is drawn.
  constexpr auto kind = engine::TextureKind::picture;
  static const std::array pages{initializeTextureAtlas(kind, "games"),
                                initializeTextureAtlas(kind, "games2048"),
                                initializeTextureAtlas(kind, "apps")};
  const auto holdsIt = [&](const engine::TextureAtlas& page) { return page.contains(name); };
  return std::ranges::find_if(pages.begin(), pages.end() - 1, holdsIt)->getTexture(name);
}
