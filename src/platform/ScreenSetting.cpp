/*
 * Turns a screen description from the environment into a size and density. `fromEnvironment` hands
 * the variable's text to `parse`, which uses `take` to strip one number and its separator at a
 * time from the front, and then checks the ranges.
 */
#include "platform/ScreenSetting.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

/// Takes a number, and then `suffix`, off the front of `text`.
bool take(std::string_view& text, int& number, std::string_view suffix) {
  // On "1080x1920@420" the first call stores 1080 and leaves "1920@420". `from_chars` accepts a
  // minus sign but no plus or leading space, and reports an overflowing number as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  if (error != std::errc{} || !text.starts_with(suffix)) return false;
  text.remove_prefix(suffix.size());
  return true;
}

bool isSide(int length) {
  return length >= ScreenSetting::smallestSide && length <= ScreenSetting::largestSide;
}

}  // namespace

std::optional<ScreenSetting> ScreenSetting::parse(std::string_view text) {
  if (text == "native") return ScreenSetting{.native = true};
  ScreenSetting setting;
  // Nothing may be left over, so "1080x1920@420dpi" is refused.
  const bool isWellFormed = take(text, setting.width, "x") && take(text, setting.height, "@") &&
                            take(text, setting.density, "") && text.empty();
  if (!isWellFormed || !isSide(setting.width) || !isSide(setting.height) || setting.density < 1) return {};
  return setting;
}

ScreenSetting ScreenSetting::fromEnvironment() {
  const char* value = std::getenv("TESSALOO_SCREEN");
  // Unset gives the defaults; set but empty is refused by `parse`.
  if (!value) return {};
  if (const auto setting = parse(value)) return *setting;
  throw std::runtime_error(
      "TESSALOO_SCREEN must be \"native\" or WIDTHxHEIGHT@DPI, such as 1080x1920@420, with sides from " +
      std::to_string(smallestSide) + " to " + std::to_string(largestSide));
}

}  // namespace platform
