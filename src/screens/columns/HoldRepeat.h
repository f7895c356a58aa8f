#pragma once

#include "uiObjects/Joystick.h"

/// Times the repeats of a joystick button that is held down. The button pressed last is the one held.
class HoldRepeat {
 public:
  using Key = Joystick::Key;

  /// The rotate button never repeats, but any press starts the timing anew.
  void press(Key key) {
    if (key != Key::rotate) _held = key;
    _touchTime = 0;
    _touchTimeInterval = 0;
  }

  void release(Key key) {
    if (_held == key) _held.reset();
  }

  /// The move that is due after `seconds` more, if any.
  std::optional<Key> advance(double seconds) {
    if (!_held) return std::nullopt;
    _touchTime += seconds;
    _touchTimeInterval += seconds;
    const double firstRepeat = _held == Key::down ? longPressDetectTime : leftRightLongPressDetectTime;
    if (_touchTime < firstRepeat || _touchTimeInterval < longPressInterval) return std::nullopt;
    _touchTimeInterval = 0;
    return _held;
  }

 private:
  static constexpr double longPressDetectTime = 0.13;
  static constexpr double leftRightLongPressDetectTime = 0.16;
  static constexpr double longPressInterval = 0.04;

  std::optional<Key> _held;
  double _touchTime = 0;
  double _touchTimeInterval = 0;
};
