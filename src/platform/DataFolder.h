#pragma once

#include <filesystem>

#include "platform/FileCalls.h"
#include "platform/FileDescriptor.h"

namespace platform {

/// The folder of the app's files, reserved for this process while the object lives.
class DataFolder {
 public:
  /// Creates the folder if need be. Throws `std::runtime_error` when it cannot be made, when another
  /// process has reserved it, or when it cannot be reserved at all, since two copies on one store would
  /// undo each other's saves. A folder that cannot be written to is no error here: each write will say so.
  explicit DataFolder(std::filesystem::path path, const FileCalls& calls = {});

  /// `name` in the user's data folder.
  static std::filesystem::path userPath(const std::string& name);

  std::filesystem::path file(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
  FileDescriptor _lock;
};

}  // namespace platform
