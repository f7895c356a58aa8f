#include "platform/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/FileDescriptor.h"
#include "platform/Report.h"

namespace platform {
namespace {

/// Links beyond this many in a row count as a loop.
constexpr int mostLinks = 40;

bool isThere(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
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
  const FileDescriptor file(::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file.isOpen()) {
    if (errno == ENOENT) return std::nullopt;
    _whyUnreadable = why();
  } else if (::fstat(file.get(), &status) != 0) {
    _whyUnreadable = why();
  } else if (!S_ISREG(status.st_mode)) {
    _whyUnreadable = "it is not a regular file";
  }
  if (!_whyUnreadable.empty()) return "";

  std::string text;
  text.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), largestText + 1));
  std::array<char, 64 << 10> chunk{};
  while (_whyUnreadable.empty()) {
    const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno != EINTR) _whyUnreadable = why();
      continue;
    }
    text.append(chunk.data(), static_cast<std::size_t>(got));
    if (text.size() > largestText)
      _whyUnreadable = "it is larger than " + std::to_string(largestText >> 20) + " MiB";
  }
  return _whyUnreadable.empty() ? text : "";
}

bool AtomicFile::replace(const std::string& text) {
  if (_holdsDamagedText) return false;
  const std::filesystem::path target = linkTarget(_path);
  const std::filesystem::path draft = target.string() + ".new";
  bool isCreated = false;
  if (!writeDurably(draft, text, isCreated)) {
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

void AtomicFile::setAside(const std::string& text) {
  std::string keptAs;
  // A whole file stays where it is until its replacement is safe; what could not be read holds
  // nothing to lose, and only has to be moved out of the way.
  const bool isWhole = _whyUnreadable.empty();
  _holdsDamagedText = !(isWhole ? keepCopy(text, keptAs) : moveAway(keptAs));
  const std::string failure = why();
  const std::string problem = isWhole ? "" : " (" + _whyUnreadable + ")";
  report(_path.string() + " cannot be read" + problem + "; " +
         (_holdsDamagedText ? "it stays as it is, and nothing will be saved (" + failure + ")"
          : isWhole         ? "a copy is kept as " + keptAs + ", and what could be rescued will replace it"
                            : "it is kept as " + keptAs));
}

/// Names `keptAs` after the first free one of `.damaged`, `.damaged-2` and so on, or the first that
/// already holds `text`, so that a start after a failed write makes no second copy of the same damage.
bool AtomicFile::keepCopy(const std::string& text, std::string& keptAs) const {
  for (int copy = 1;; ++copy) {
    keptAs = damagedName(copy);
    if (!isThere(keptAs)) break;
    if (AtomicFile(keptAs).read() == text) return true;
  }
  bool isCreated = false;
  if (writeDurably(keptAs, text, isCreated)) return true;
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
                              bool& isCreated) const {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = _calls.open(path.c_str(), flags, 0644);
  if (descriptor < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
    descriptor = _calls.open(path.c_str(), flags, 0644);
  const FileDescriptor file(descriptor);
  isCreated = file.isOpen();
  if (!isCreated) return false;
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
