/*
 * Packs a colour into 24 bits, a byte for each channel, and blends two colours channel by channel.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color white = 0xFFFFFF;
inline constexpr Color black = 0x000000;

constexpr Color red(Color color) { return (color >> 16) & 0xFF; }
constexpr Color green(Color color) { return (color >> 8) & 0xFF; }
constexpr Color blue(Color color) { return color & 0xFF; }
// Expects channels from 0 to 255; a larger one would spill into its neighbour.
constexpr Color rgb(Color r, Color g, Color b) { return r << 16 | g << 8 | b; }

/// `from` at a `share` of 0, `to` at 1.
inline Color mix(Color from, Color to, double share) {
  const auto channel = [&](auto of) {
    // Halfway from black to white, 127.5 rounds to 128.
    return static_cast<Color>(std::lround(std::lerp(of(from), of(to), share)));
  };
  return rgb(channel(red), channel(green), channel(blue));
}

}  // namespace engine
