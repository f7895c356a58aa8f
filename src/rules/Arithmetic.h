#pragma once

#include <algorithm>
#include <limits>

namespace rules {

/// Cuts the fraction toward zero; a value beyond the range of `int` becomes its nearest end.
constexpr int cut(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of `int`. A saved game may bring any number with it.
constexpr int add(int a, int b) { return cut(static_cast<double>(a) + b); }

}  // namespace rules
