#pragma once

#include <string>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;

  /// Shows a web page outside the app and returns at once.
  virtual void open(const std::string& url) = 0;
};

}  // namespace engine
