#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;

  /// Uniform, from 0 up to but not including 1.
  virtual double next() = 0;
};

/// The same sequence for the same seed, on every system.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

  double next() override { return static_cast<double>(_state() >> 11) * 0x1p-53; }

 private:
  std::mt19937_64 _state;
};

}  // namespace engine
