#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace platform {

/// The system calls that read, create and change a file; a test puts failing ones in their place.
struct FileCalls {
  std::function<int(const char*, int, mode_t)> open = [](const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
  };
  std::function<ssize_t(int, void*, std::size_t)> read = ::read;
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> fsync = ::fsync;
  std::function<int(const char*, const char*)> rename = ::rename;
  std::function<int(const char*, const char*)> link = ::link;
};

}  // namespace platform
