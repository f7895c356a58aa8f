#include "platform/Report.h"

#include <SDL.h>

namespace platform {

void reportStop(const char* title, const std::string& problem) {
  report(problem);
  // Without a display this fails at once, and the line above has said it all.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, problem.c_str(), nullptr);
}

}  // namespace platform
