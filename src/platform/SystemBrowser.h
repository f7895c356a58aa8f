#pragma once

#include <string_view>

#include "engine/host/Browser.h"

namespace platform {

/// Hands web addresses to the desktop's browser, as an argument and never through a shell.
class SystemBrowser final : public engine::Browser {
 public:
  /// Whether `url` is an http or https address without blanks or control characters.
  static bool isWebAddress(std::string_view url);

  void open(const std::string& url) override;
};

}  // namespace platform
