#pragma once

#include <map>

#include "engine/DrawList.h"
#include "platform/Document.h"

namespace platform {

/// Draws frames with OpenGL ES 2. It belongs to the context that is current when it is made, and what it
/// made there goes with that context; after a lost context, make a new renderer.
class GlRenderer {
 public:
  /// Throws `std::runtime_error` when the shaders do not build. `shaderCache` may be null.
  explicit GlRenderer(Document* shaderCache);

  /// Draws `frame` over `background`, into a window of `width` by `height` pixels.
  void draw(const engine::DrawList& frame, int width, int height, engine::Color background);

  std::size_t textureCount() const { return _textures.size(); }

 private:
  /// The GPU's copy of a texture.
  struct Copy {
    engine::Watcher<const engine::Texture> source;
    unsigned name = 0;
    std::uint64_t stamp = 0;
    double scale = 0;  ///< At which a drawing was drawn.
  };

  struct Target {
    int width = 0;
    int height = 0;
    bool isWindow = false;  ///< A window's first row is at the bottom, a texture's at the top.
  };

  void dropUnusedTextures();
  void refreshTextures(const engine::DrawList& list);
  void drawInto(const Copy& copy, const engine::Texture& texture);
  void submit(const engine::DrawList& list, const Target& target);
  static void scissor(const engine::Rect& area, const Target& target);

  int _projection = 0;
  std::array<unsigned, 3> _blanks{};  ///< For the slots that a batch leaves free.
  std::map<const engine::Texture*, Copy> _textures;
};

}  // namespace platform
