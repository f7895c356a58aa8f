#include "platform/AtomicFile.h"

#include <sys/stat.h>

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

bool isThere(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

/// The permission bits of the regular file at `path`, wherever its links lead.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_mode & permissionBits;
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

}  // namespace

std::optional<std::string> AtomicFile::read() {
  _whyUnreadable.clear();
  // Without blocking, a pipe in the store's place cannot hold the start up.
  const FileDescriptor file(_calls.open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (!file.isOpen()) {
    if (errno == ENOENT) return std::nullopt;
    _whyUnreadable = damageOfUnopenable(errno);
    return "";
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) cannotRead(errno);
  if (!S_ISREG(status.st_mode)) {
    _whyUnreadable = "it is not a regular file";
    return "";
  }

  // A regular file holds no more than the disk does, however large it has grown.
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
  for (std::array<char, 64 << 10> chunk{};;) {
    const ssize_t got = _calls.read(file.get(), chunk.data(), chunk.size());
    if (got == 0) return text;
    if (got > 0) text.append(chunk.data(), static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) cannotRead(errno);
  }
}

/// A loop of links and a socket are no file at all, and can be moved out of the way. Any other reason
/// (no right to read it, a disk that fails, too many open files) says nothing of the text in it.
std::string AtomicFile::damageOfUnopenable(int why) const {
  struct stat status {};
  if (why == ELOOP) return std::strerror(why);
  if (::stat(_path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return "it is not a regular file";
  cannotRead(why);
}

void AtomicFile::cannotRead(int why) const {
  throw std::runtime_error("cannot read " + _path.string() + ": " + std::strerror(why));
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
  const std::optional<mode_t> mode =
      isReplacing ? std::optional(status.st_mode & permissionBits) : std::nullopt;
  bool isCreated = false;
  if (!writeDurably(draft, text, mode, isCreated)) {
    report("cannot write " + draft.string() + ": " + why());
    if (isCreated) ::unlink(draft.c_str());
    return false;
  }
  if (_calls.rename(draft.c_str(), target.c_str()) != 0) {
    report("cannot replace " + target.string() + ": " + why());
    ::unlink(draft.c_str());
    return false;
  }
  // The new text is in place; only its survival of a power cut is in doubt.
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

/// Names `keptAs` after the first free one of `.damaged`, `.damaged-2` and so on, or the first that
/// already holds `text`, so that a start after a failed write makes no second copy of the same damage.
bool AtomicFile::keepCopy(const std::string& text, std::string& keptAs) {
  const auto holdsText = [&] {
    try {
      return AtomicFile(keptAs).read() == text;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  for (int copy = 1;; ++copy) {
    keptAs = damagedName(copy);
    if (!isThere(keptAs)) break;
    if (holdsText()) return true;
  }
  bool isCreated = false;
  if (writeDurably(keptAs, text, permissionsOf(_path), isCreated)) {
    // The copy's name must be on the disk before the rescued text takes the original's place.
    syncFolder(_path.parent_path());
    return true;
  }
  const int problem = errno;
  if (isCreated) ::unlink(keptAs.c_str());
  errno = problem;
  return false;
}

bool AtomicFile::moveAway(std::string& keptAs) const {
  int copy = 1;
  while (isThere(damagedName(copy))) ++copy;
  keptAs = damagedName(copy);
  return _calls.rename(_path.c_str(), keptAs.c_str()) == 0;
}

std::string AtomicFile::damagedName(int copy) const {
  return _path.string() + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : "");
}

/// Creates `path` anew and writes `text` into it. It never writes through a link, nor into a file that
/// was already there: a name in the way that is not a folder is a draft that a cut-off write left
/// behind, or a link, and only the name is removed.
bool AtomicFile::writeDurably(const std::filesystem::path& path, std::string_view text,
                              std::optional<mode_t> mode, bool& isCreated) const {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = _calls.open(path.c_str(), flags, mode.value_or(usualMode));
  if (descriptor < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
    descriptor = _calls.open(path.c_str(), flags, mode.value_or(usualMode));
  const FileDescriptor file(descriptor);
  isCreated = file.isOpen();
  if (!isCreated) return false;
  // The umask may have taken away bits that the file it replaces had.
  if (mode && ::fchmod(file.get(), *mode) != 0) return false;
  while (!text.empty()) {
    const ssize_t written = _calls.write(file.get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  return _calls.fsync(file.get()) == 0;
}

void AtomicFile::syncFolder(const std::filesystem::path& folder) {
  const FileDescriptor opened(_calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if ((opened.isOpen() && _calls.fsync(opened.get()) == 0) || std::exchange(_hasReportedFolder, true)) return;
  report("cannot sync the folder " + folder.string() + ": " + why() +
         "; what is saved may not survive a power cut");
}

}  // namespace platform
