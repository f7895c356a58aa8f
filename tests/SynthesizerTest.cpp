/*
 * Checks the synthesized effects by measurement: loudness, peaks and pitch are computed from the
 * 16-bit samples and held to limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "tools/Synthesizer.h"

namespace tools {
namespace {

constexpr double fullScale = 32768;
constexpr std::size_t tenthOfASecond = sampleRate / 10;

std::map<std::string, Samples> allSounds() {
  return synthesize(TESSALOO_SOURCE_DIR "/assets/sounds/recipes.json");
}

double peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Compares as int, since the negation of the lowest possible sample, 32768, doesn't fit 16 bits.
  return std::max<int>(-lowest, highest) / fullScale;
}

/// RMS of the loudest tenth of a second, in dBFS.
double loudness(const Samples& samples) {
  double most = 0;
  // The windows overlap, starting every 100 samples. A sound shorter than one window would leave
  // `most` at 0 and yield minus infinity, so the test asserts the length first.
  for (std::size_t start = 0; start + tenthOfASecond <= samples.size(); start += 100) {
    double energy = 0;
    for (const double sample : std::span(samples).subspan(start, tenthOfASecond)) energy += sample * sample;
    most = std::max(most, energy);
  }
  return 20 * std::log10(std::sqrt(most / tenthOfASecond) / fullScale);
}

/// In Hz, from the zero crossings of the second twentieth of a second, when the overtones have faded.
double pitch(const Samples& samples) {
  int cycles = 0;
  for (std::size_t i = tenthOfASecond / 2; i < tenthOfASecond; ++i) {
    cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
  }
  // The count spans a twentieth of a second, so 22 cycles mean 440 Hz and the result moves in
  // steps of 20 Hz.
  return cycles * 20;
}

TEST(Synthesizer, SoundsAreEvenlyLoudWithHeadroomAndNoClicks) {
  const auto sounds = allSounds();
  ASSERT_FALSE(sounds.empty());
  for (const auto& [name, samples] : sounds) {
    SCOPED_TRACE(name);
    ASSERT_GE(samples.size(), tenthOfASecond);
    EXPECT_NEAR(loudness(samples), -20.5, 2);
    EXPECT_LT(peak(samples), 1.0 / 3) << "three effects at once must not clip";
    EXPECT_LT(peak(std::span(samples).first(4)), 0.001);
    EXPECT_LT(peak(std::span(samples).last(40)), 0.001);
  }
}

TEST(Synthesizer, SlideSoundsRiseInPitch) {
  const auto sounds = allSounds();
  const double semitone = std::exp2(1.0 / 12);
  // Zero lets the first sound pass at any measured pitch above it; each later one has to be more
  // than a semitone, about 5.9 %, higher.
  double previous = 0;
  for (const char* name : {"SL1", "SL2", "SL3", "SL4"}) {
    const double current = pitch(sounds.at(name));
    EXPECT_GT(current, previous * semitone) << name;
    previous = current;
  }
}

}  // namespace
}  // namespace tools
