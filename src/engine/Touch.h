#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

class DisplayObject;

using FingerId = std::int64_t;

enum class TouchPhase { began, moved, ended };

/// One step of one finger.
struct Touch {
  FingerId id = 0;
  TouchPhase phase = TouchPhase::began;
  Point position;                   ///< In stage coordinates.
  double time = 0;                  ///< Seconds since the start.
  DisplayObject* target = nullptr;  ///< What the finger came down on, while that is on the stage.

  /// Set by whoever takes the finger over (a scroller, a deactivation) and kept until it lifts.
  /// A cancelled touch still ends, but completes no tap and no gesture.
  bool cancelled = false;
};

}  // namespace engine
