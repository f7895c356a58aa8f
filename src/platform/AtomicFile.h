#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Document.h"
#include "platform/FileCalls.h"

namespace platform {

/// A document in a file, replaced by writing beside it and renaming. Problems go to standard error.
/// A store kept as a link to a file elsewhere stays a link: its target is replaced, in the target's folder,
/// and where the copy of a damaged one cannot be kept beside the link, it is kept beside the target.
/// Only a regular file, or nothing, is ever replaced, wherever a link leads, and the new file keeps the
/// owner, the group, the mode and the ACL of the old one.
class AtomicFile final : public Document {
 public:
  explicit AtomicFile(std::filesystem::path path, FileCalls calls = {})
      : _path(std::move(path)), _calls(std::move(calls)) {}

  std::optional<std::string> read() override;
  bool replace(const std::string& text) override;
  void setAside(const std::string& text, const std::string& damage) override;

 private:
  /// Who may do what with a file: what a file written in its place must keep.
  struct Access {
    uid_t owner;
    gid_t group;
    mode_t mode;      ///< The permission bits.
    std::string acl;  ///< The access ACL as the kernel keeps it; empty when the mode says it all.
  };

  /// The access of the regular file at `path`, wherever its links lead.
  static std::optional<Access> accessOf(const std::filesystem::path& path);
  static bool grant(int file, const Access& access);

  /// Throws, naming the file that may not or cannot be read for the reason `why`.
  [[noreturn]] void cannotRead(int why) const;
  bool keepCopy(const std::string& text, std::string& keptAs);
  bool keepCopyBeside(const std::filesystem::path& name, const std::filesystem::path& target,
                      const std::string& text, std::string& keptAs);
  bool isCopy(const std::filesystem::path& name, const std::filesystem::path& target,
              const std::string& text) const;
  bool writeCopy(const std::filesystem::path& name, const std::string& text) const;
  bool moveAway(std::string& keptAs) const;
  /// `.damaged` after the name `file`, then `.damaged-2`, `.damaged-3` and so on.
  static std::string damagedName(const std::filesystem::path& file, int copy);
  /// `access`: what the new file must keep of the one it stands in for; without it, it gets the usual
  /// permissions less the umask.
  bool writeDurably(const std::filesystem::path& path, std::string_view text,
                    const std::optional<Access>& access) const;
  bool writeAll(int file, std::string_view text) const;
  void syncFolder(const std::filesystem::path& folder);

  std::filesystem::path _path;
  FileCalls _calls;
  std::string _whyUnreadable;       ///< Empty when the last read found a regular file.
  bool _isCut = false;              ///< The last read stopped short of the end of a file too large.
  bool _holdsDamagedText = false;   ///< It could not be set aside, so it must not be replaced.
  bool _hasReportedFolder = false;  ///< A folder that cannot be synced is told of once.
  /// Of a damaged file moved aside whole, which the text saved in its place keeps, so that nobody gains
  /// or loses access by the rescue.
  std::optional<Access> _accessOfMoved;
};

}  // namespace platform
