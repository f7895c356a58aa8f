#pragma once

#include <cstdint>

#include "engine/Color.h"

/// Draws dark, saturated colours of any hue, the same ones on every run.
class RandomColor {
 public:
  engine::Color one();

  /// Whether the generator has gone full circle, so that it can only repeat itself.
  bool isExhausted() const { return _steps >= period; }

 private:
  static constexpr std::int64_t period = 233280;

  /// From `min` up to but not including `max`.
  int randomWithin(int min, int max);

  std::int64_t _seed = 1;
  std::int64_t _steps = 0;
};
