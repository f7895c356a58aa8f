#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Signed 16-bit little-endian mono samples, which live for the whole run.
struct Sound {
  static constexpr int sampleRate = 44100;

  std::span<const std::uint8_t> samples;
};

class Audio {
 public:
  virtual ~Audio() = default;

  /// Plays `sound` once, over whatever is playing.
  virtual void play(const Sound& sound) = 0;
};

}  // namespace engine
