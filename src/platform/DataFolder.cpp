/*
 * Picks the user's data folder from the environment, creates it and takes an exclusive flock on
 * the folder itself, which the kernel frees however the process ends.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// A failed open does not throw here; the constructor finds the descriptor not open and reports
// errno.
int createAndOpen(const std::filesystem::path& folder, const FileCalls& calls) {
  std::error_code problem;
  std::filesystem::create_directories(folder, problem);
  if (problem)
    throw std::runtime_error("cannot make the folder " + folder.string() + ": " + problem.message());
  return calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
}

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
  throw std::runtime_error("there is no home folder to keep saved games in; set XDG_DATA_HOME");
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path, const FileCalls& calls)
    : _path(std::move(path)), _lock(createAndOpen(_path, calls)) {
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
  if (_lock.isOpen() && ::flock(_lock.get(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) throw std::runtime_error("another copy is already running on " + _path.string());
  throw std::runtime_error("cannot reserve " + _path.string() + " for this copy: " + std::strerror(errno));
}

std::filesystem::path DataFolder::userPath(const std::string& name) {
  // By the XDG rules a relative value counts as none.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // For the name Game, /data gives /data/Game; data or no value, with HOME=/home/u, gives
  // /home/u/.local/share/Game.
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / name;
  return homeFolder() / ".local/share" / name;
}

}  // namespace platform
