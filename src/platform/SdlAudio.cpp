/*
 * Mixes overlapping effects into one SDL output device. `play` queues a voice on the caller's
 * thread, and SDL's audio thread calls `mix`, which adds the voices up and drops those that have
 * ended. Both change `_voices`, so `play` touches it under the device lock.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

constexpr Uint16 bufferSamples = 1024;  // 23 ms
constexpr std::size_t mostVoices = 16;

}  // namespace

SdlAudio::~SdlAudio() {
  if (!_device) return;
  // Closing ends the callbacks, so `mix` cannot run while the voices are destroyed.
  if (*_device != 0) SDL_CloseAudioDevice(*_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(const engine::Sound& sound) {
  if (!_device) _device = openDevice();
  if (*_device == 0) return;

  SDL_LockAudioDevice(*_device);
  // Copies of one effect that start together would only add up to a louder, clipped one.
  const bool hasJustStarted = std::ranges::any_of(_voices, [&](const Voice& voice) {
    return voice.played == 0 && voice.samples.data() == sound.samples.data();
  });
  // A voice is a view, so the sound's samples must stay in place until it has played out. While 16
  // voices are queued, a new effect is dropped.
  if (!hasJustStarted && _voices.size() < mostVoices) _voices.push_back({sound.samples});
  SDL_UnlockAudioDevice(*_device);
}

std::uint32_t SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec format{.freq = engine::Sound::sampleRate, .format = AUDIO_S16LSB, .channels = 1};
  format.samples = bufferSamples;
  format.userdata = this;
  format.callback = [](void* self, Uint8* output, int length) {
    static_cast<SdlAudio*>(self)->mix({output, static_cast<std::size_t>(length)});
  };
  // Without an obtained format, SDL converts for the device, so `mix` can count on 16-bit mono.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

void SdlAudio::mix(std::span<std::uint8_t> output) {
  std::ranges::fill(output, 0);
  for (Voice& voice : _voices) {
    // With 2048 bytes of output, a voice of 5000 gives 2048, 2048 and then 904.
    const std::size_t length = std::min(output.size(), voice.samples.size() - voice.played);
    SDL_MixAudioFormat(output.data(), voice.samples.data() + voice.played, AUDIO_S16LSB,
                       static_cast<Uint32>(length), SDL_MIX_MAXVOLUME);
    voice.played += length;
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.played == voice.samples.size(); });
}

}  // namespace platform
