#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>

#include "platform/FileDescriptor.h"

namespace platform {

void openClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1) continue;
    // A new file takes the lowest free number, which is this one, since those below it are open by now.
    // Where even `/dev/null` can't be opened, nothing can stand in.
    if (::open("/dev/null", O_RDWR) < 0) return;
  }
}

std::string saidOnStandardError(const std::function<void()>& work) {
  const FileDescriptor said(::memfd_create("said", MFD_CLOEXEC));
  const FileDescriptor standardError(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
  if (!said.isOpen() || !standardError.isOpen() || ::dup2(said.get(), STDERR_FILENO) < 0) {
    work();
    return "";
  }
  work();
  ::dup2(standardError.get(), STDERR_FILENO);
  std::string text(static_cast<std::size_t>(std::max<off_t>(::lseek(said.get(), 0, SEEK_CUR), 0)), '\0');
  const ssize_t got = ::pread(said.get(), text.data(), text.size(), 0);
  text.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  return text;
}

}  // namespace platform
