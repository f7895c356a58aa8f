#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// A text that is kept between runs and only ever replaced as a whole.
class Document {
 public:
  /// Far above any real document, so that no file, however large, costs more to read than this.
  static constexpr std::size_t largestText = 16 << 20;  // bytes

  virtual ~Document() = default;

  /// Nothing when the document does not exist yet; an empty text when what stands in its place is no
  /// document at all. A text longer than `largestText` is read only so far as shows it: its first
  /// `largestText + 1` bytes. Throws `std::runtime_error` when it is there but may not or cannot be read:
  /// that is no damage, and nothing may be replaced on its account.
  virtual std::optional<std::string> read() = 0;

  /// Returns whether `text` is now safely stored. If not, the old text or the new one is there, whole.
  virtual bool replace(const std::string& text) = 0;

  /// Keeps the document, read as `text` and found damaged for the reason `damage`, whole where `replace`
  /// does not reach it, even where `text` is only its beginning. The document also stays in place until a
  /// replacement is stored, so a write that fails or is cut off loses none of it.
  virtual void setAside(const std::string& text, const std::string& damage) = 0;
};

}  // namespace platform
