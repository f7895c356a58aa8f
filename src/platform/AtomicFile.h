#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/Document.h"

namespace platform {

/// The system calls that change a file; a test puts failing ones in their place.
struct FileCalls {
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> fsync = ::fsync;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// A document in a file, replaced by writing beside it and renaming. Problems go to standard error.
class AtomicFile final : public Document {
 public:
  explicit AtomicFile(std::filesystem::path path, FileCalls calls = {})
      : _path(std::move(path)), _calls(std::move(calls)) {}

  std::optional<std::string> read() override;
  bool replace(const std::string& text) override;
  void setAside() override;

 private:
  bool writeDurably(const std::filesystem::path& path, std::string_view text) const;
  bool syncFolder() const;

  std::filesystem::path _path;
  FileCalls _calls;
  bool _holdsDamagedText = false;  ///< It could not be set aside, so it must not be replaced.
};

}  // namespace platform
