#pragma once

#include "engine/Sprite.h"

namespace engine {

/// What a `ScreenNavigator` shows. A screen object serves one visit.
class Screen : public Sprite {
 public:
  /// Builds the content; the screen is on the stage by then.
  virtual void initialize() = 0;

  /// The screen is being left. It is destroyed once the running event has been handled.
  virtual void dispose() {}
};

}  // namespace engine
