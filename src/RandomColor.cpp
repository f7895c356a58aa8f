/*
 * Draws hue, saturation and brightness from one linear congruential generator and converts them to
 * RGB. The brightness range depends on the two draws before it, so their order is part of the
 * fixed sequence. Each colour takes three steps, which makes 77760 colours in a full period of
 * 233280.
 */
#include "RandomColor.h"

#include <algorithm>
#include <array>

namespace {

/// How bright a colour of a family of hues must be. Only saturations from 90 to 99 are drawn, so
/// only the stretches of each family's curve that reach them are listed.
struct Stretch {
  int lastHue;
  double lowSaturation, lowBrightness;
  double highSaturation, highBrightness;
};

constexpr int firstRedHue = 334;  // red wraps around 0
constexpr std::array<Stretch, 12> lowerBounds{{
    {18, 80, 60, 90, 55},  // red
    {18, 90, 55, 100, 50},
    {46, 70, 70, 100, 70},  // orange
    {62, 80, 82, 90, 80},   // yellow
    {62, 90, 80, 100, 75},
    {178, 80, 64, 90, 50},  // green
    {178, 90, 50, 100, 40},
    {257, 80, 44, 90, 39},  // blue
    {257, 90, 39, 100, 35},
    {282, 80, 52, 90, 45},  // purple
    {282, 90, 45, 100, 42},
    {333, 90, 75, 100, 73},  // pink
}};

// Interpolates along one stretch: hue 0 at saturation 95 uses {18, 90, 55, 100, 50}, with slope
// -0.5 and intercept 100, and 52.5 is cut to 52.
int getMinimumBrightness(int hue, int saturation) {
  // Hues 334 to 359 become -26 to -1 and so match the red rows at the top.
  const int wrappedHue = hue >= firstRedHue ? hue - 360 : hue;
  // The first match counts, so the rows must stay sorted by hue, then saturation. Some row matches
  // every drawn pair, which the dereference relies on.
  const Stretch& stretch = *std::ranges::find_if(lowerBounds, [&](const Stretch& s) {
    return wrappedHue <= s.lastHue && saturation <= s.highSaturation;
  });
  const double slope =
      (stretch.highBrightness - stretch.lowBrightness) / (stretch.highSaturation - stretch.lowSaturation);
  const double intercept = stretch.lowBrightness - slope * stretch.lowSaturation;
  return static_cast<int>(slope * saturation + intercept);
}

engine::Color HSVtoRGB(int hue, int saturation, int brightness) {
  // Hue 0 counts as 1. With hues up to 359, `6 * h` stays below 6 and `sector` is a valid index.
  const double h = std::max(hue, 1) / 360.0;
  const double s = saturation / 100.0;
  const double v = brightness / 100.0;
  const int sector = static_cast<int>(6 * h);
  const double f = 6 * h - sector;
  const double p = v * (1 - s);
  const double q = v * (1 - f * s);
  const double t = v * (1 - (1 - f) * s);
  const std::array<std::array<double, 3>, 6> sectors{
      {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
  const auto channel = [&](int index) { return static_cast<engine::Color>(sectors[sector][index] * 255); };
  return engine::rgb(channel(0), channel(1), channel(2));
}

}  // namespace

engine::Color RandomColor::one() {
  const int hue = randomWithin(0, 360);
  const int saturation = randomWithin(90, 100);
  const int darkest = getMinimumBrightness(hue, saturation);
  return HSVtoRGB(hue, saturation, randomWithin(darkest, darkest + 20));
}

int RandomColor::randomWithin(int min, int max) {
  // The first state is 9301 + 49297 = 58598, which gives a hue of 90. The state stays below
  // `period`, which keeps `max` out of reach.
  _seed = (_seed * 9301 + 49297) % period;
  ++_steps;
  return static_cast<int>(min + static_cast<double>(_seed) / period * (max - min));
}
