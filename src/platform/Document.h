#pragma once

#include <optional>
#include <string>

namespace platform {

/// A text that is kept between runs and only ever replaced as a whole.
class Document {
 public:
  virtual ~Document() = default;

  /// Nothing when the document does not exist yet; an empty text when it cannot be read.
  virtual std::optional<std::string> read() = 0;

  /// Returns whether `text` is now safely stored. If not, the old text or the new one is there, whole.
  virtual bool replace(const std::string& text) = 0;

  /// Keeps `text`, as read and found damaged, where `replace` does not reach it. A text that was read whole
  /// also stays in place until a replacement is stored, so a write that fails or is cut off loses none of it.
  virtual void setAside(const std::string& text) = 0;
};

}  // namespace platform
