#pragma once

#include <filesystem>
#include <string>

#include "platform/Document.h"
#include "platform/FileCalls.h"

namespace platform {

/// A document in a file, replaced by writing beside it and renaming. Problems go to standard error.
/// A store kept as a link to a file elsewhere stays a link: its target is replaced, in the target's folder.
class AtomicFile final : public Document {
 public:
  /// Far above any real document, so that a device or a runaway file is not read into memory.
  static constexpr std::size_t largestText = 16 << 20;  // bytes

  explicit AtomicFile(std::filesystem::path path, FileCalls calls = {})
      : _path(std::move(path)), _calls(std::move(calls)) {}

  std::optional<std::string> read() override;
  bool replace(const std::string& text) override;
  void setAside(const std::string& text) override;

 private:
  bool keepCopy(const std::string& text, std::string& keptAs) const;
  bool moveAway(std::string& keptAs) const;
  /// `.damaged` after the file's name, then `.damaged-2`, `.damaged-3` and so on.
  std::string damagedName(int copy) const;
  bool writeDurably(const std::filesystem::path& path, std::string_view text, bool& isCreated) const;
  void syncFolder(const std::filesystem::path& folder);

  std::filesystem::path _path;
  FileCalls _calls;
  std::string _whyUnreadable;       ///< Empty when the last read gave the whole file.
  bool _holdsDamagedText = false;   ///< It could not be set aside, so it must not be replaced.
  bool _hasReportedFolder = false;  ///< A folder that cannot be synced is told of once.
};

}  // namespace platform
