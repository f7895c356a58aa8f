/*
 * Starts the app from the constructor, leaving the building of `Main` to a task posted to the
 * stage.
 */
#include "Tessaloo.h"

#include "Assets.h"
#include "Main.h"
#include "screens/ScreenTable.h"

namespace {

constexpr double smallStageBelow = 3000;  // width plus height
constexpr double smallLaunchImageSide = 256;

}  // namespace

Tessaloo::Tessaloo(const engine::Host& host) : _host(host) {
  host.stage.color = Main::_stageColor;
  // The capture calls `showLaunchImage` right here, while the lambda is being made, and not when
  // the task runs.
  host.stage.post([this, &launchImage = showLaunchImage()] {
    _host.stage.add<Main>(_host).init(screenTable());
    launchImage.removeFromParent();
  });
}

engine::TextureRegion Tessaloo::LaunchImage() {
  static const engine::TextureAtlas atlas = initializeTextureAtlas(engine::TextureKind::picture, "launch");
  return atlas.getTexture("launch");
}

engine::Image& Tessaloo::showLaunchImage() const {
  engine::Stage& stage = _host.stage;
  auto& image = stage.add<engine::Image>(LaunchImage());
  // 1280 by 720 adds up to 2000 and shrinks the image; 1920 by 1080 makes exactly 3000 and does
  // not.
  if (stage.width + stage.height < smallStageBelow) image.width = image.height = smallLaunchImageSide;
  image.position = stage.box().center() - image.box().center();
  return image;
}
