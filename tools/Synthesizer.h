#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/host/Audio.h"

namespace tools {

inline constexpr int sampleRate = engine::Sound::sampleRate;

using Samples = std::vector<std::int16_t>;  ///< Mono.

/// Renders every sound of a recipe file, by name; the same file always gives the same samples.
/// Throws if the file cannot be read, a recipe is malformed or a sound would clip.
///
/// - A sound is its `notes`, mixed and scaled so that its loudest 100 ms have an RMS of `loudness` dBFS.
/// - A note has a `timbre`, a `pitch` ("C5", "F#4", "Eb4") and the `length` in which it dies away; it may
///   have a `start`, a `gain` and a pitch to `glideTo`. Times are in seconds, gains are linear.
/// - A timbre has an `attack` time and sine `partials`, each a `ratio` of the pitch with a `gain`; one with
///   a `damping` of 2 dies twice as fast as the note. `breath` is the gain of noise around the pitch.
std::map<std::string, Samples> synthesize(const std::filesystem::path& recipeFile);

}  // namespace tools
