#include "platform/Report.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "platform/StandardStreams.h"

namespace platform {

void reportStop(const char* title, const std::string& problem) {
  report(problem);
  // The box has no program name before the words, so it begins them as a sentence.
  std::string sentence = problem;
  if (!sentence.empty())
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  // Without a display this fails at once, and the line above has said it all, also for the libraries that
  // tried the display.
  bool isShown = false;
  const std::string said = saidOnStandardError([&] {
    isShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence.c_str(), nullptr) == 0;
  });
  if (isShown) std::fputs(said.c_str(), stderr);
}

}  // namespace platform
