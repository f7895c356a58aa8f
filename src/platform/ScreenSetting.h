#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The device that the window stands in for.
struct ScreenSetting {
  static constexpr int smallestSide = 100;
  static constexpr int largestSide = 16384;

  /// Full screen at the display's own size and density, in place of the values below.
  bool native = false;
  int width = 1080;
  int height = 1920;
  int density = 420;  ///< Dots per inch.

  /// Reads "native" or "WIDTHxHEIGHT@DPI".
  static std::optional<ScreenSetting> parse(std::string_view text);

  /// Reads `TESSALOO_SCREEN`. Throws `std::runtime_error` for a value that `parse` refuses.
  static ScreenSetting fromEnvironment();
};

}  // namespace platform
