#include "platform/AtomicFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/FileDescriptor.h"
#include "platform/Report.h"

namespace platform {
namespace {

bool isThere(const std::filesystem::path& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

std::optional<std::string> AtomicFile::read() {
  if (!isThere(_path)) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(_path, std::ios::binary).rdbuf();
  return text.str();
}

bool AtomicFile::replace(const std::string& text) {
  if (_holdsDamagedText) return false;
  const std::string draft = _path.string() + ".new";
  if (writeDurably(draft, text) && _calls.rename(draft.c_str(), _path.c_str()) == 0 && syncFolder())
    return true;
  report("cannot write " + _path.string() + ": " + std::strerror(errno));
  ::unlink(draft.c_str());
  return false;
}

void AtomicFile::setAside() {
  std::string keptAs = _path.string() + ".damaged";
  for (int copy = 2; isThere(keptAs); ++copy) keptAs = _path.string() + ".damaged-" + std::to_string(copy);

  _holdsDamagedText = _calls.rename(_path.c_str(), keptAs.c_str()) != 0;
  report(_path.string() + " cannot be read; " +
         (_holdsDamagedText ? "it stays as it is, and nothing will be saved" : "it is kept as " + keptAs));
}

bool AtomicFile::writeDurably(const std::filesystem::path& path, std::string_view text) const {
  const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.isOpen()) return false;
  while (!text.empty()) {
    const ssize_t written = _calls.write(file.get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written);
  }
  return _calls.fsync(file.get()) == 0;
}

bool AtomicFile::syncFolder() const {
  const FileDescriptor folder(::open(_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.isOpen() && _calls.fsync(folder.get()) == 0;
}

}  // namespace platform
