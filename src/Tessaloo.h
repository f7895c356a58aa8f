#pragma once

#include "engine/Image.h"
#include "engine/host/Host.h"

/// The app's entry: it shows the launch image, and on the next frame puts `Main` in its place.
class Tessaloo {
 public:
  static constexpr const char* title = "Tessaloo";

  /// The name under which the host keeps the app's store.
  static constexpr const char* storeName = "QuorlentTessaloo";

  /// How the keys of the best scores end; they are worth rescuing from a damaged store.
  static constexpr const char* bestScoreSuffix = "TopScore";

  /// The app lives on the host's stage, and ends with it. This object must last until the first frame.
  explicit Tessaloo(const engine::Host& host);

  static engine::TextureRegion LaunchImage();

 private:
  engine::Image& showLaunchImage() const;

  engine::Host _host;
};
