#include "platform/DisplayWatch.h"

#include <SDL_syswm.h>
#include <wayland-client-core.h>

#include <cstdlib>

namespace platform {
namespace {

// Xlib's handlers are the process's, so the one X display that is watched is kept here.
Display* watchedX11 = nullptr;
bool hasLostX11 = false;
XIOErrorHandler otherX11Handler = nullptr;

/// Xlib's own handler would print its words, where the loop says why the program ends. A display
/// that is not watched is left to that handler.
int onX11Failure(Display* display) {
  if (display == watchedX11) return 0;
  return otherX11Handler ? otherX11Handler(display) : 0;
}

/// Called in place of Xlib's exit, often from inside SDL's wait for events. From now on the connection
/// does nothing, and the loop, which looks for a loss after every wait, ends. Nothing here may call SDL:
/// an event pushed from inside its wait has it wake that wait through its second connection to the same
/// display, and Xlib answers the loss of that one by ending the program unsaved.
void onX11Loss(Display* /*display*/, void* /*context*/) { hasLostX11 = true; }

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return;
  if (info.subsystem == SDL_SYSWM_X11) {
    watchedX11 = info.info.x11.display;
    hasLostX11 = false;
    _name = DisplayString(watchedX11);
    otherX11Handler = XSetIOErrorHandler(onX11Failure);
    XSetIOErrorExitHandler(watchedX11, onX11Loss, nullptr);
  } else if (info.subsystem == SDL_SYSWM_WAYLAND) {
    // SDL turns a lost compositor into a quit of its own.
    _wayland = info.info.wl.display;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    _name = name && *name ? name : "wayland-0";
  }
}

DisplayWatch::~DisplayWatch() {
  if (!watchedX11) return;
  XSetIOErrorHandler(otherX11Handler);
  watchedX11 = nullptr;
}

std::optional<std::string> DisplayWatch::lostDisplay() const {
  const bool isLost = _wayland ? wl_display_get_error(_wayland) != 0 : watchedX11 && hasLostX11;
  return isLost ? std::optional(_name) : std::nullopt;
}

}  // namespace platform
