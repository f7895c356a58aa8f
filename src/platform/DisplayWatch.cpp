#include "platform/DisplayWatch.h"

#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/Report.h"

namespace platform {
namespace {

/// A GL driver that talks to the X server by itself does not wait for Xlib to meet a loss: it faults on the
/// answer that never came.
constexpr std::array driverFaults = {SIGSEGV, SIGBUS};

// Xlib's handlers are the process's, so the one watch is kept here, with the handlers it stood in for.
DisplayWatch* watch = nullptr;
XIOErrorHandler otherLossHandler = nullptr;
XErrorHandler otherRequestHandler = nullptr;
std::array<struct sigaction, driverFaults.size()> otherFaultActions{};

std::string nameOf(Display* display) {
  const char* name = DisplayString(display);
  return name && *name != '\0' ? name : "of the window";
}

int onLoss(Display* display);
int onRefusedRequest(Display* display, XErrorEvent* error);
void onFault(int fault, siginfo_t* info, void* context);

}  // namespace

DisplayWatch::DisplayWatch(const char* title)
    : _title(title), _process(::getpid()), _standardError(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  watch = this;
  otherLossHandler = XSetIOErrorHandler(onLoss);
  otherRequestHandler = XSetErrorHandler(onRefusedRequest);
  struct sigaction action {};
  action.sa_sigaction = onFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  for (std::size_t fault = 0; fault < driverFaults.size(); ++fault) {
    ::sigaction(driverFaults[fault], &action, &otherFaultActions[fault]);
  }
}

DisplayWatch::~DisplayWatch() {
  for (std::size_t fault = 0; fault < driverFaults.size(); ++fault) {
    ::sigaction(driverFaults[fault], &otherFaultActions[fault], nullptr);
  }
  XSetIOErrorHandler(otherLossHandler);
  XSetErrorHandler(otherRequestHandler);
  watch = nullptr;
}

void DisplayWatch::follow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return;
  if (info.subsystem == SDL_SYSWM_X11) {
    _x11Connection = ConnectionNumber(info.info.x11.display);
    _x11 = nameOf(info.info.x11.display);
  } else if (info.subsystem == SDL_SYSWM_WAYLAND) {
    _waylandDisplay = info.info.wl.display;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    _wayland = name && *name ? name : "wayland-0";
  }
}

std::optional<std::string> DisplayWatch::lostX11Display() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return std::nullopt;
  if (_x11Connection >= 0) {
    pollfd connection{.fd = _x11Connection, .events = POLLRDHUP};
    const bool isClosed =
        ::poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR));
    return isClosed ? std::optional(_x11) : std::nullopt;
  }
  // Before the window there is no connection to look at, so the display itself is asked.
  const char* name = std::getenv("DISPLAY");
  xcb_connection_t* probe = xcb_connect(name, nullptr);
  const bool isReached = xcb_connection_has_error(probe) == 0;
  xcb_disconnect(probe);
  return isReached ? std::nullopt : std::optional<std::string>(name ? name : "");
}

std::optional<std::string> DisplayWatch::lostDisplay() const {
  const bool isLost = _waylandDisplay && wl_display_get_error(_waylandDisplay) != 0;
  return isLost ? std::optional(_wayland) : std::nullopt;
}

void DisplayWatch::stop(const std::string& problem) {
  // A loss met again while saving, which draws nothing, would only be the same loss. Another thread that
  // meets it waits for the one that saves to end the program.
  static std::atomic<bool> isStopping = false;
  static pthread_t stopper;
  if (isStopping.exchange(true)) {
    if (pthread_equal(stopper, pthread_self()) != 0) std::_Exit(EXIT_FAILURE);
    for (;;) ::pause();
  }
  stopper = pthread_self();
  // The loss may be met while a library's words on standard error are being kept from it.
  if (_standardError.isOpen()) ::dup2(_standardError.get(), STDERR_FILENO);
  try {
    if (save) save();
    reportStop(_title, problem);
  } catch (const std::exception& failure) {
    report(failure.what());
  }
  // Nothing that is left may run: the libraries' handlers at exit would go back to the display.
  std::_Exit(EXIT_FAILURE);
}

namespace {

/// Called by Xlib where it meets the loss. It does not return, since Xlib, and the library that called it,
/// would go on with a dead connection.
int onLoss(Display* display) {
  if (!watch) return otherLossHandler ? otherLossHandler(display) : 0;
  // A message box's process ends without a word when the copy of a connection is lost.
  if (!watch->isInItsProcess()) std::_Exit(EXIT_FAILURE);
  watch->stop("the connection to the display " + nameOf(display) + " is lost");
}

/// Xlib's own answer to a refused request is to end the program at once, unsaved. The libraries that
/// expect a refusal put handlers of their own in place for that request.
int onRefusedRequest(Display* display, XErrorEvent* error) {
  if (!watch) return otherRequestHandler ? otherRequestHandler(display, error) : 0;
  if (!watch->isInItsProcess()) return 0;
  std::array<char, 256> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  watch->stop("the display " + nameOf(display) + " refused a request: " + text.data());
}

/// A fault with the display lost ends the program as the loss does. Any other is left to the handler
/// that was there before, or to the system: a real fault comes again once this returns, and one that was
/// sent is sent again.
void onFault(int fault, siginfo_t* info, void* /*context*/) {
  const auto found = std::find(driverFaults.begin(), driverFaults.end(), fault);
  const auto restore = [&] {
    ::sigaction(fault, &otherFaultActions[found - driverFaults.begin()], nullptr);
    if (info->si_code <= 0) std::raise(fault);
  };
  if (!watch) return restore();
  if (!watch->isInItsProcess()) std::_Exit(EXIT_FAILURE);
  const std::optional<std::string> display = watch->lostX11Display();
  if (!display) return restore();
  watch->stop("the connection to the display " + *display + " is lost");
}

}  // namespace

}  // namespace platform
