#pragma once

#include <unistd.h>

namespace platform {

/// Closes a file when it goes.
class FileDescriptor {
 public:
  /// Takes the result of `open`, which may be a failure.
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (isOpen()) ::close(_descriptor);
  }

  bool isOpen() const { return _descriptor >= 0; }
  int get() const { return _descriptor; }

 private:
  int _descriptor;
};

}  // namespace platform
