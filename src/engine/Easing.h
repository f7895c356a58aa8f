#pragma once

namespace engine {

enum class Easing { linear, easeIn, easeOut, easeInOut, easeInBack };

/// The share of the way that is covered after the share `t` of the time.
constexpr double ease(Easing easing, double t) {
  constexpr double backswing = 1.70158;  // dips a tenth below the start
  const double rest = 1 - t;
  switch (easing) {
    case Easing::linear:
      return t;
    case Easing::easeIn:
      return t * t * t;
    case Easing::easeOut:
      return 1 - rest * rest * rest;
    case Easing::easeInOut:
      return t < 0.5 ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Easing::easeInBack:
      return t * t * (t - backswing * rest);
  }
  return t;
}

}  // namespace engine
