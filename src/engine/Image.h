#pragma once

#include "engine/DisplayObject.h"
#include "engine/Painter.h"
#include "engine/Texture.h"

namespace engine {

/// A texture stretched over the object's box.
class Image : public DisplayObject {
 public:
  TextureRegion texture;
  DistanceFieldStyle style;

  /// Shows a shared texture, at first in its own size.
  explicit Image(const TextureRegion& shared, DistanceFieldStyle fieldStyle = {})
      : texture(shared), style(fieldStyle) {
    width = shared.texels.width;
    height = shared.texels.height;
  }

  /// Shows a texture that goes when the image goes.
  explicit Image(std::unique_ptr<Texture> own) : Image(TextureRegion::whole(*own)) {
    _ownTexture = std::move(own);
  }

  void paint(Painter& painter) const override { painter.drawTexture(texture, box(), color, 1, style); }

 private:
  std::unique_ptr<Texture> _ownTexture;
};

}  // namespace engine
