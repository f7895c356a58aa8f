#pragma once

#include <optional>

#include "engine/Clock.h"
#include "engine/Sprite.h"

namespace engine {

/// A window on content that moves along one axis: it follows the finger, gives at its ends, and glides
/// to rest when let go. The subclasses say where it may rest.
class Scroller : public Sprite {
 public:
  std::function<void()> onScroll;
  std::function<void()> onScrollComplete;

  double scrollPosition() const { return _position; }

  void handleTouch(Touch& touch) override;

 protected:
  enum class Axis { horizontal, vertical };

  Scroller(Clock& clock, const Rect& area, Axis axis);

  /// The length of the content beyond the window.
  virtual double maxScrollPosition() const = 0;

  /// Where the content comes to rest when it is let go at `velocity` (units a second).
  virtual double restingPosition(double velocity) const;

  Sprite& content() const { return _content; }
  double destination() const { return _destination; }
  void jumpTo(double target);
  void glideTo(double target);

 private:
  struct Drag {
    FingerId finger = 0;
    double grip = 0;           ///< Where the finger holds the window.
    double startPosition = 0;  ///< The scroll position at that moment.
    bool isScrolling = false;
    double sample = 0;  ///< The finger's last measured place, for the velocity.
    double sampleTime = 0;
    double velocity = 0;
  };

  void follow(Drag& drag, double place, double time);
  void setPosition(double target);
  double withinContent(double target) const { return std::clamp(target, 0.0, maxScrollPosition()); }

  Clock& _clock;
  Axis _axis;
  Sprite& _content;
  double _position = 0;
  double _destination = 0;
  std::optional<Drag> _drag;
  Clock::JobId _glide{};
};

}  // namespace engine
