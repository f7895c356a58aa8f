#include "engine/toolkit/Scroller.h"

namespace engine {
namespace {

constexpr double dragThreshold = 16;       // units that a finger may slip and still tap
constexpr double elasticity = 0.25;        // the share of a pull past the end that the content follows
constexpr double decelerationRate = 0.99;  // the share of the speed left after a millisecond
constexpr double restDistance = 0.5;
constexpr double sampleInterval = 0.01;  // seconds; shorter ones make the velocity jumpy
constexpr double stillTime = 0.1;        // seconds after which a finger counts as having stopped

/// The speed of a glide falls as exp(-friction() * seconds).
double friction() { return -1000 * std::log(decelerationRate); }

}  // namespace

Scroller::Scroller(Clock& clock, const Rect& area, Axis axis)
    : _clock(clock), _axis(axis), _content(add<Sprite>()) {
  place(area);
}

void Scroller::handleTouch(Touch& touch) {
  const Point local = globalToLocal(touch.position);
  const double place = _axis == Axis::horizontal ? local.x : local.y;
  if (touch.phase == TouchPhase::began && !_drag) {
    _clock.cancel(_glide);
    _drag = Drag{.finger = touch.id,
                 .grip = place,
                 .startPosition = _position,
                 // A finger that catches a glide means to stop it, not to tap.
                 .isScrolling = std::abs(_destination - _position) > dragThreshold,
                 .sample = place,
                 .sampleTime = touch.time};
  }
  if (!_drag) return;

  const bool isDragging = _drag->finger == touch.id;
  if (isDragging && touch.phase == TouchPhase::moved) follow(*_drag, place, touch.time);
  if (_drag->isScrolling) touch.cancelled = true;  // No finger taps on content that moves.
  if (!isDragging || touch.phase != TouchPhase::ended) return;

  const bool isThrown = _drag->isScrolling && touch.time - _drag->sampleTime < stillTime;
  const double velocity = isThrown ? _drag->velocity : 0;
  _drag.reset();
  glideTo(restingPosition(velocity));
}

double Scroller::restingPosition(double velocity) const { return _position + velocity / friction(); }

void Scroller::jumpTo(double target) {
  _clock.cancel(_glide);
  _destination = withinContent(target);
  setPosition(_destination);
}

void Scroller::glideTo(double target) {
  if (_drag) return;
  _clock.cancel(_glide);
  _destination = withinContent(target);
  _glide = _clock.everyFrame(*this, [this](double passed) {
    const double wayLeft = (_destination - _position) * std::exp(-friction() * passed);
    if (std::abs(wayLeft) > restDistance) {
      setPosition(_destination - wayLeft);
      return;
    }
    jumpTo(_destination);
    if (onScrollComplete) onScrollComplete();
  });
}

void Scroller::follow(Drag& drag, double place, double time) {
  if (time - drag.sampleTime >= sampleInterval) {
    drag.velocity = (drag.sample - place) / (time - drag.sampleTime);
    drag.sample = place;
    drag.sampleTime = time;
  }
  drag.isScrolling = drag.isScrolling || std::abs(place - drag.grip) > dragThreshold;
  if (!drag.isScrolling) return;
  const double pulledTo = drag.startPosition + drag.grip - place;
  setPosition(std::lerp(withinContent(pulledTo), pulledTo, elasticity));
}

void Scroller::setPosition(double target) {
  _position = target;
  _content.position = _axis == Axis::horizontal ? Point{-target, 0} : Point{0, -std::round(target)};
  if (onScroll) onScroll();
}

}  // namespace engine
