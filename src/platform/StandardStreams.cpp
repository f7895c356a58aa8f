#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace platform {

void openClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1) continue;
    // A new file takes the lowest free number, which is this one, since those below it are open by now.
    // Where even `/dev/null` can't be opened, nothing can stand in.
    if (::open("/dev/null", O_RDWR) < 0) return;
  }
}

}  // namespace platform
