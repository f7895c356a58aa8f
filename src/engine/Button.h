#pragma once

#include <optional>

#include "engine/Image.h"

namespace engine {

/// An image that reports a tap: a finger that came down on it and lifts over it.
class Button : public Image {
 public:
  using Image::Image;

  /// A disabled button is dimmed. It still catches touches, but reports none.
  bool enabled = true;
  std::function<void()> onTriggered;

  void paint(Painter& painter) const override;
  void handleTouch(Touch& touch) override;

 private:
  std::optional<FingerId> _finger;
  bool _pressed = false;
};

}  // namespace engine
