#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/host/Audio.h"

namespace platform {

/// Plays overlapping effects. The device is opened at the first one; without a device all is silent.
class SdlAudio final : public engine::Audio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void play(const engine::Sound& sound) override;

 private:
  struct Voice {
    std::span<const std::uint8_t> samples;
    std::size_t played = 0;
  };

  std::uint32_t openDevice();

  /// Runs on SDL's audio thread, with the device locked.
  void mix(std::span<std::uint8_t> output);

  std::optional<std::uint32_t> _device;  ///< 0 once opening has failed.
  std::vector<Voice> _voices;
};

}  // namespace platform
