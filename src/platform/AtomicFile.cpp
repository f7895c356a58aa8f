#include "platform/AtomicFile.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/FileDescriptor.h"
#include "platform/Report.h"

namespace platform {
namespace {

/// Links beyond this many in a row count as a loop.
constexpr int mostLinks = 40;

/// A file the app makes anew can be read by all and written by its owner, less the umask.
constexpr mode_t usualMode = 0644;
constexpr mode_t permissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

/// Where the kernel keeps a file's access ACL, in the form in which it is read and written back.
constexpr const char* accessAclName = "system.posix_acl_access";

bool isThere(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

/// The access ACL of `path`, wherever its links lead; empty when it has none beyond its mode.
std::string aclOf(const std::filesystem::path& path) {
  for (;;) {
    const ssize_t size = ::getxattr(path.c_str(), accessAclName, nullptr, 0);
    if (size <= 0) return {};
    std::string acl(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::getxattr(path.c_str(), accessAclName, acl.data(), acl.size());
    if (got >= 0) return acl.substr(0, static_cast<std::size_t>(got));
    if (errno != ERANGE) return {};  // ERANGE: it grew between the two looks
  }
}

/// The file that a chain of links ends at, or `path` itself when it is no link.
std::filesystem::path linkTarget(std::filesystem::path path) {
  std::error_code problem;
  for (int links = 0; links < mostLinks && std::filesystem::is_symlink(path, problem); ++links) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, problem);
    if (problem) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

std::string why() { return std::strerror(errno); }

/// Removes an unfinished file, keeping the reason it was left unfinished in `errno`.
void discard(const std::filesystem::path& path) {
  const int problem = errno;
  ::unlink(path.c_str());
  errno = problem;
}

}  // namespace

std::optional<AtomicFile::Access> AtomicFile::accessOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Access{.owner = status.st_uid,
                .group = status.st_gid,
                .mode = static_cast<mode_t>(status.st_mode & permissionBits),
                .acl = aclOf(path)};
}

std::optional<std::string> AtomicFile::read() {
  _whyUnreadable.clear();
  _isCut = false;
  // What is not a regular file is not even opened, since opening some devices acts on them.
  struct stat status {};
  if (::stat(_path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    if (errno != ELOOP) cannotRead(errno);
    _whyUnreadable = std::strerror(ELOOP);
    return "";
  }
  const auto noRegularFile = [this] {
    _whyUnreadable = "it is not a regular file";
    return std::string();
  };
  if (!S_ISREG(status.st_mode)) return noRegularFile();
  // Without blocking, a pipe put in the file's place after the look above cannot hold the start up.
  const FileDescriptor file(_calls.open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (!file.isOpen()) {
    if (errno == ENOENT) return std::nullopt;
    cannotRead(errno);
  }
  if (::fstat(file.get(), &status) != 0) cannotRead(errno);
  if (!S_ISREG(status.st_mode)) return noRegularFile();

  // However large the file, no more is read than shows it to be too large.
  const std::size_t mostRead = largestText + 1;
  std::string text;
  text.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), mostRead));
  for (std::array<char, 64 << 10> chunk{}; text.size() < mostRead;) {
    const ssize_t got = _calls.read(file.get(), chunk.data(), std::min(chunk.size(), mostRead - text.size()));
    if (got == 0) return text;
    if (got > 0) text.append(chunk.data(), static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) cannotRead(errno);
  }
  _isCut = true;
  return text;
}

void AtomicFile::cannotRead(int why) const {
  const std::filesystem::path target = linkTarget(_path);
  throw std::runtime_error("cannot read " + target.string() +
                           (target == _path ? "" : ", where " + _path.string() + " leads") + ": " +
                           std::strerror(why));
}

bool AtomicFile::replace(const std::string& text) {
  if (_holdsDamagedText) return false;
  const std::filesystem::path target = linkTarget(_path);
  struct stat status {};
  const bool isReplacing = ::lstat(target.c_str(), &status) == 0;
  if (isReplacing && !S_ISREG(status.st_mode)) {
    report((target == _path ? _path.string() : _path.string() + " leads to " + target.string() + ", which") +
           " is not a regular file; nothing is saved in it");
    return false;
  }
  const std::filesystem::path draft = target.string() + ".new";
  if (!writeDurably(draft, text, isReplacing ? accessOf(target) : _accessOfMoved)) {
    report("cannot write " + draft.string() + ": " + why());
    return false;
  }
  if (_calls.rename(draft.c_str(), target.c_str()) != 0) {
    report("cannot replace " + target.string() + ": " + why());
    ::unlink(draft.c_str());
    return false;
  }
  // The new text is in place; only its survival of a power cut is in doubt.
  _accessOfMoved.reset();
  syncFolder(target.parent_path());
  return true;
}

void AtomicFile::setAside(const std::string& text, const std::string& damage) {
  std::string keptAs;
  // A whole file stays where it is until its replacement is safe; what could not be read holds
  // nothing to lose, and only has to be moved out of the way.
  const bool isWhole = _whyUnreadable.empty();
  _holdsDamagedText = !(isWhole ? keepCopy(text, keptAs) : moveAway(keptAs));
  const std::string failure = why();
  std::string said =
      _path.string() + (isWhole ? " is damaged (" + damage : " can't be used (" + _whyUnreadable);
  if (_holdsDamagedText) {
    said += std::string("); ") + (isWhole ? "no copy of it can be kept" : "it can't be moved aside") + " (" +
            failure + "), so it stays as it is and nothing is saved in it";
  } else if (isWhole) {
    said += "); a copy is kept as " + keptAs + ", and what is legible in it is saved in its place";
  } else {
    said += "); it is moved aside as " + keptAs + ", and a new one is started";
  }
  report(said);
}

/// Keeps a copy beside the store's name or, where none can be kept there, beside the file that its links
/// lead to: a link may lead to another file system, which neither a second name nor a move can leave.
bool AtomicFile::keepCopy(const std::string& text, std::string& keptAs) {
  const std::filesystem::path target = linkTarget(_path);
  return keepCopyBeside(_path, target, text, keptAs) ||
         (target != _path && keepCopyBeside(target, target, text, keptAs));
}

/// Names `keptAs` after the first free one of `name`'s `.damaged`, `.damaged-2` and so on, or the first
/// that is already a copy of the file, so that a start after a failed write makes no second copy of the
/// same damage. The copy is whole or absent whenever the program is stopped, and the file stays in place.
bool AtomicFile::keepCopyBeside(const std::filesystem::path& name, const std::filesystem::path& target,
                                const std::string& text, std::string& keptAs) {
  for (int copy = 1;; ++copy) {
    keptAs = damagedName(name, copy);
    if (!isThere(keptAs)) break;
    if (isCopy(keptAs, target, text)) return true;
  }
  // A second name for the file costs no disk and no time at any size. Where there can be none, a file
  // that was read whole is copied beside it, and a larger one is moved aside whole.
  bool isKept = _calls.link(target.c_str(), keptAs.c_str()) == 0;
  if (!isKept && _isCut) {
    _accessOfMoved = accessOf(target);
    isKept = _calls.rename(target.c_str(), keptAs.c_str()) == 0;
  } else if (!isKept) {
    isKept = writeCopy(keptAs, text);
  }
  // The copy's name must be on the disk before the rescued text takes the original's place.
  if (isKept) syncFolder(std::filesystem::path(keptAs).parent_path());
  return isKept;
}

/// Whether `name` is a copy of the file at `target` that holds `text`: the same file under a second name,
/// or a regular file of its own with the same text. A link, which may lead to the file itself, is none.
bool AtomicFile::isCopy(const std::filesystem::path& name, const std::filesystem::path& target,
                        const std::string& text) const {
  struct stat copy {};
  struct stat original {};
  if (::lstat(name.c_str(), &copy) != 0 || !S_ISREG(copy.st_mode)) return false;
  if (::stat(target.c_str(), &original) == 0 && copy.st_dev == original.st_dev &&
      copy.st_ino == original.st_ino)
    return true;
  if (_isCut || static_cast<std::size_t>(copy.st_size) != text.size()) return false;
  try {
    return AtomicFile(name).read() == text;
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// Writes `text` beside `name` and renames it into place, with the access of the file it copies.
bool AtomicFile::writeCopy(const std::filesystem::path& name, const std::string& text) const {
  const std::filesystem::path draft = name.string() + ".new";
  if (writeDurably(draft, text, accessOf(_path)) && _calls.rename(draft.c_str(), name.c_str()) == 0)
    return true;
  discard(draft);
  return false;
}

bool AtomicFile::moveAway(std::string& keptAs) const {
  int copy = 1;
  while (isThere(damagedName(_path, copy))) ++copy;
  keptAs = damagedName(_path, copy);
  return _calls.rename(_path.c_str(), keptAs.c_str()) == 0;
}

std::string AtomicFile::damagedName(const std::filesystem::path& file, int copy) {
  return file.string() + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : "");
}

/// Creates `path` anew and writes `text` into it. It never writes through a link, nor into a file that
/// was already there: a name in the way that is not a folder is a draft that a cut-off write left
/// behind, or a link, and only the name is removed. A draft that is not finished is removed.
bool AtomicFile::writeDurably(const std::filesystem::path& path, std::string_view text,
                              const std::optional<Access>& access) const {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const mode_t mode = access ? access->mode : usualMode;
  int descriptor = _calls.open(path.c_str(), flags, mode);
  if (descriptor < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
    descriptor = _calls.open(path.c_str(), flags, mode);
  const FileDescriptor file(descriptor);
  if (!file.isOpen()) return false;
  const bool isWritten =
      (!access || grant(file.get(), *access)) && writeAll(file.get(), text) && _calls.fsync(file.get()) == 0;
  if (!isWritten) discard(path);
  return isWritten;
}

/// Gives the new file `file` the owner, the group, the mode and the ACL of the one it stands in for, so
/// that nobody gains or loses access by a save. Owner and group are kept where this process may set
/// them: root any, another user a group that it is in.
bool AtomicFile::grant(int file, const Access& access) {
  if (::fchown(file, access.owner, access.group) != 0) ::fchown(file, static_cast<uid_t>(-1), access.group);
  // The umask may have taken away bits that the file it replaces had. The ACL comes last, since a change
  // of mode would change its mask.
  if (::fchmod(file, access.mode) != 0) return false;
  if (!access.acl.empty())
    return ::fsetxattr(file, accessAclName, access.acl.data(), access.acl.size(), 0) == 0;
  // One that the folder hands down to new files was not the old file's.
  return ::fremovexattr(file, accessAclName) == 0 || errno == ENODATA || errno == ENOTSUP;
}

bool AtomicFile::writeAll(int file, std::string_view text) const {
  while (!text.empty()) {
    const ssize_t written = _calls.write(file, text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void AtomicFile::syncFolder(const std::filesystem::path& folder) {
  const FileDescriptor opened(_calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if ((opened.isOpen() && _calls.fsync(opened.get()) == 0) || std::exchange(_hasReportedFolder, true)) return;
  report("cannot sync the folder " + folder.string() + ": " + why() +
         "; what is saved may not survive a power cut");
}

}  // namespace platform
