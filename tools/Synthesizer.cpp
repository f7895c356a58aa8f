/*
 * Turns a JSON recipe into 16-bit samples by summing decaying sine waves and filtered noise. The
 * notes of a sound are added one by one into a shared signal of doubles; its loudest stretch is
 * then measured, and only after that is the whole scaled and rounded. Gains therefore set just the
 * balance within a sound, while its level comes from `loudness`. What fails while a sound is
 * rendered is thrown on with the sound's name in front.
 */
#include "tools/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <random>
#include <regex>
#include <stdexcept>

namespace tools {
namespace {

using nlohmann::json;
using Signal = std::vector<double>;

constexpr double radiansPerHertz = 2 * std::numbers::pi / sampleRate;  ///< Phase step of one sample.
constexpr double decayRate = 4;         ///< Over its length a note falls by e^4, or 35 dB...
constexpr double releaseShare = 0.3;    ///< ...and this last share of it fades to true silence.
constexpr double loudnessWindow = 0.1;  ///< Seconds; about the time over which the ear sums energy.

// The limit holds for each time by itself: a note that starts at 10 seconds and lasts 10 ends at
// 20.
std::size_t sampleCount(double seconds) {
  if (seconds < 0 || seconds > 10) throw std::runtime_error("a time must be from 0 to 10 seconds");
  return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double hertz(const std::string& pitch) {
  static const std::regex spelling("[A-G][#b]?[0-7]");
  if (!std::regex_match(pitch, spelling)) throw std::runtime_error("unknown pitch " + json(pitch).dump());
  // A letter's place in this string is its distance from C in semitones, the blanks standing for
  // the black keys: C is 0, E 4, F 5, B 11. "F#4" gives 48 + 5 + 1 = 54, three below concert A at
  // 57, so 440 * 2^(-3/12), or about 370 Hz. Without an accidental `pitch[1]` is the octave digit
  // and adds nothing.
  const int letter = static_cast<int>(std::string_view("C D EF G A B").find(pitch[0]));
  const int semitone = 12 * (pitch.back() - '0') + letter + (pitch[1] == '#') - (pitch[1] == 'b');
  constexpr int concertA = 12 * 4 + 9;
  return 440 * std::exp2((semitone - concertA) / 12.0);
}

/// Rises from 0 to 1 with no corner at either end; a corner is heard as a click.
double fade(double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }

/// Noise in a band around a moving pitch, about as strong as a sine of gain 1.
class Breath {
 public:
  // The filter's state carries over from sample to sample, so a note needs one `Breath` of its
  // own, called once per sample in order. The generator starts from its default seed, which makes
  // the noise the same on each run.
  double next(double phaseStep) {
    constexpr double bandwidth = 0.3;  // As a share of the pitch.
    // The standard fixes the generator's output, but not that of its distributions.
    const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
    _smoothed += phaseStep * (white - _smoothed);
    // `_low` and `_band` form a resonator tuned by `phaseStep`. `_band` must use the `_low` just
    // updated; if both used old values, the oscillation would gain energy at each step.
    _low += phaseStep * _band;
    _band += phaseStep * (_smoothed - _low - bandwidth * _band);
    // The band widens with the pitch and lets through noise power in proportion, so dividing by
    // the root keeps the strength about equal at all pitches.
    return _band / std::sqrt(phaseStep);
  }

 private:
  std::minstd_rand _random;
  double _smoothed = 0, _low = 0, _band = 0;
};

void addNote(Signal& mix, const json& note, const json& timbre) {
  const std::size_t start = sampleCount(note.value("start", 0.0));
  const std::size_t length = sampleCount(note.at("length"));
  const double pitch = hertz(note.at("pitch"));
  // A ratio, applied as a power of the progress, so the pitch moves evenly in semitones: from C5
  // to C6 it is 2, and halfway the pitch is up by 2^0.5, six semitones.
  const double glide = note.contains("glideTo") ? hertz(note.at("glideTo")) / pitch : 1;
  const double attack = static_cast<double>(sampleCount(timbre.at("attack")));
  // Only ever grows the mix, so notes may overlap and come in any order.
  mix.resize(std::max(mix.size(), start + length));

  Breath breath;
  double phase = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(length);
    const double phaseStep = radiansPerHertz * pitch * std::pow(glide, progress);
    const double decay = std::exp(-decayRate * progress);
    double value = timbre.value("breath", 0.0) * decay * breath.next(phaseStep);
    for (const json& partial : timbre.at("partials")) {
      const double ratio = partial.at("ratio"), gain = partial.at("gain");
      value += gain * std::pow(decay, partial.value("damping", 1.0)) * std::sin(ratio * phase);
    }
    // The second factor stays at 1 until 70% of the note has passed, then falls to 0.
    const double envelope = fade(static_cast<double>(i) / attack) * fade((1 - progress) / releaseShare);
    mix[start + i] += note.value("gain", 1.0) * envelope * value;
    // Summing the steps keeps the wave unbroken while the pitch glides. The partials all take
    // their angle from this one phase, so they glide together.
    phase += phaseStep;
  }
}

// Keeps a running sum of squares, dropping the sample that leaves the window. A sound shorter than
// the window is still divided by the full window: 50 ms at a steady level count as that level over
// the root of 2.
double loudestRms(const Signal& mix) {
  const std::size_t window = sampleCount(loudnessWindow);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i];
    if (i >= window) energy -= mix[i - window] * mix[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

Samples render(const json& sound, const json& timbres) {
  Signal mix;
  for (const json& note : sound.at("notes"))
    addNote(mix, note, timbres.at(note.at("timbre").get<std::string>()));
  const double rms = loudestRms(mix);
  // Also catches an empty list of notes, and must come before the division by `rms`.
  if (rms == 0) throw std::runtime_error("is silent");
  // Decibels to a linear factor: a loudness of -20 asks for an RMS of 0.1 of full scale.
  const double scale = std::pow(10, sound.at("loudness").get<double>() / 20) / rms;

  Samples samples;
  for (const double value : mix) {
    // Written as a negated `<=` so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(value * scale) <= 1)) throw std::runtime_error("clips; lower its loudness");
    samples.push_back(static_cast<std::int16_t>(std::lround(value * scale * INT16_MAX)));
  }
  return samples;
}

}  // namespace

std::map<std::string, Samples> synthesize(const std::filesystem::path& recipeFile) {
  std::ifstream file(recipeFile);
  if (!file) throw std::runtime_error("cannot read " + recipeFile.string());
  const json recipes = json::parse(file);

  std::map<std::string, Samples> sounds;
  for (const auto& [name, sound] : recipes.at("sounds").items()) {
    try {
      sounds[name] = render(sound, recipes.at("timbres"));
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }
  return sounds;
}

}  // namespace tools
