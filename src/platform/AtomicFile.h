#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Document.h"
#include "platform/FileCalls.h"

namespace platform {

/// A document in a file, replaced by writing beside it and renaming. Problems go to standard error.
/// A store kept as a link to a file elsewhere stays a link: its target is replaced, in the target's folder.
/// Only a regular file, or nothing, is ever replaced, wherever a link leads.
class AtomicFile final : public Document {
 public:
  explicit AtomicFile(std::filesystem::path path, FileCalls calls = {})
      : _path(std::move(path)), _calls(std::move(calls)) {}

  std::optional<std::string> read() override;
  bool replace(const std::string& text) override;
  void setAside(const std::string& text, const std::string& damage) override;

 private:
  /// What a failure to open for the reason `why` shows of the file. Throws when it shows nothing, being
  /// only a reason not to read it.
  std::string damageOfUnopenable(int why) const;
  [[noreturn]] void cannotRead(int why) const;
  bool keepCopy(const std::string& text, std::string& keptAs);
  bool moveAway(std::string& keptAs) const;
  /// `.damaged` after the file's name, then `.damaged-2`, `.damaged-3` and so on.
  std::string damagedName(int copy) const;
  /// `mode`: the permission bits to give the new file exactly; without it, the usual ones less the umask.
  bool writeDurably(const std::filesystem::path& path, std::string_view text, std::optional<mode_t> mode,
                    bool& isCreated) const;
  void syncFolder(const std::filesystem::path& folder);

  std::filesystem::path _path;
  FileCalls _calls;
  std::string _whyUnreadable;       ///< Empty when the last read gave the whole file.
  bool _holdsDamagedText = false;   ///< It could not be set aside, so it must not be replaced.
  bool _hasReportedFolder = false;  ///< A folder that cannot be synced is told of once.
};

}  // namespace platform
