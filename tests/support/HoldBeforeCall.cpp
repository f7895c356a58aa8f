// A library that the window test loads into the program ahead of SDL. It stops the program just before one
// of its calls into SDL, so that the test can end the display's server while the program is held there and
// see what that call then meets. HOLD_BEFORE names the call. Without HOLD_WHEN the program is held at the
// first such call; with it, at the first one after the file that it names has been made, which the hold
// removes. A held call that meets the loss must not return: going on inside the library that met it only
// spins or crashes. Where it returns all the same, a line on standard error says so. With HOLD_THEN=fault
// the held call faults in place of going on, as a GL driver does on an answer that the display never gave.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

/// Whether the program was held before `call`.
bool holdBefore(std::string_view call) {
  static bool hasHeld = false;
  const char* held = std::getenv("HOLD_BEFORE");
  if (hasHeld || !held || call != held) return false;
  if (const char* cue = std::getenv("HOLD_WHEN"); cue && ::unlink(cue) != 0) return false;
  hasHeld = true;
  std::raise(SIGSTOP);
  if (const char* then = std::getenv("HOLD_THEN"); then && std::string_view(then) == "fault") {
    std::raise(SIGSEGV);
  }
  return true;
}

/// Makes `call` to the function of that name in the libraries loaded after this one, held before it if
/// the test asks for that.
template <class Function, class... Arguments>
auto callHeld(const char* name, Arguments... arguments) {
  static auto* const next = reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
  const bool isHeld = holdBefore(name);
  struct Returned {
    bool isHeld;
    const char* name;
    ~Returned() {
      if (isHeld) std::fprintf(stderr, "held: %s returned to the program\n", name);
    }
  } const said{isHeld, name};
  return next(arguments...);
}

}  // namespace

// The names are SDL's, since these stand in for its functions.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
  return callHeld<decltype(SDL_CreateWindow)>("SDL_CreateWindow", title, x, y, width, height, flags);
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  return callHeld<decltype(SDL_GL_CreateContext)>("SDL_GL_CreateContext", window);
}

void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
  callHeld<decltype(SDL_SetWindowIcon)>("SDL_SetWindowIcon", window, icon);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  callHeld<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow", window);
}

}  // extern "C"
// NOLINTEND(readability-identifier-naming)
