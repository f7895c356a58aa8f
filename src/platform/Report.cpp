#include "platform/Report.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/StandardStreams.h"

namespace platform {
namespace {

/// What asks the program to end, also while its box waits.
constexpr std::initializer_list<int> requestsToEnd = {SIGTERM, SIGINT, SIGHUP};

/// The process group of the box that waits, or 0.
volatile sig_atomic_t boxGroup = 0;

/// A request to end ends the program while its box waits, and the box with it. The program was ending
/// already, for the reason that the box gives.
void endWithTheBox(int /*signal*/) {
  if (boxGroup > 0) ::kill(-boxGroup, SIGKILL);
  ::_exit(EXIT_FAILURE);
}

/// In the box's process group: SDL may show the box from a process of its own, so the whole group ends.
void endTheGroup(int /*signal*/) { ::kill(0, SIGKILL); }

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

/// Shows the box in this process, and returns whether it was shown once it is closed.
bool showHere(const char* title, const char* sentence) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence, nullptr) == 0;
}

/// Shows the box in a process group of its own, which ends when the program ends, however it ends: a
/// process that waits in a box cannot heed a request to end.
[[noreturn]] void showInTheBoxsGroup(pid_t program, const char* title, const char* sentence) {
  ::setpgid(0, 0);
  handle(SIGTERM, endTheGroup);
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != program) endTheGroup(SIGTERM);
  ::_exit(showHere(title, sentence) ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Returns whether the box was shown, once it is closed.
bool showBox(const char* title, const char* sentence) {
  const pid_t program = ::getpid();
  const pid_t box = ::fork();
  if (box < 0) return showHere(title, sentence);
  if (box == 0) showInTheBoxsGroup(program, title, sentence);
  ::setpgid(box, box);  // as the box does, so that neither waits for the other
  boxGroup = box;
  for (const int request : requestsToEnd) {
    struct sigaction action {};
    // One that was ignored at start, as `nohup` ignores hang-ups, stays ignored.
    if (::sigaction(request, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
      handle(request, endWithTheBox);
  }
  int status = 0;
  while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
  boxGroup = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

void reportStop(const char* title, const std::string& problem) {
  report(problem);
  // The box has no program name before the words, so it begins them as a sentence.
  std::string sentence = problem;
  if (!sentence.empty())
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  // Without a display this fails at once, and the line above has said it all, also for the libraries that
  // tried the display.
  bool isShown = false;
  const std::string said = saidOnStandardError([&] { isShown = showBox(title, sentence.c_str()); });
  if (isShown) std::fputs(said.c_str(), stderr);
}

}  // namespace platform
