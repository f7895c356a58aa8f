// Preloaded into a program, this writes one byte to standard output for each frame that is shown, so the
// benchmark can measure the very program that ships.

#include <dlfcn.h>
#include <unistd.h>

#include <tuple>

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  std::ignore = write(STDOUT_FILENO, ".", 1);
}
