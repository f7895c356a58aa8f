#pragma once

#include <SDL.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/FileDescriptor.h"

struct wl_display;

namespace platform {

/// Ends the program where the X library meets a lost connection to the display (a logout, a display
/// server that ends or crashes, a dropped remote session, a window killed from outside) or a request that
/// the display refuses (the window destroyed from outside). That may be inside any call into Xlib or GL:
/// a frame's swap, the window's set-up, SDL's start. Going on inside that library only spins or crashes,
/// so the program does not go back into it. It ends as a request to end makes it end, without drawing or
/// calling the display again: `save` runs, the problem is told as a start that stops tells it, and the
/// status is 1.
///
/// A Wayland compositor that ends does not stop the program by itself: SDL turns it into a quit, and the
/// watch only tells that it has gone.
///
/// Xlib's handlers are the process's, so there is one watch at a time. It must be made before SDL opens
/// the display, and it watches every connection that the process opens while it lasts.
class DisplayWatch {
 public:
  /// `title` names the message box that tells why the program ends, and must outlive the watch.
  explicit DisplayWatch(const char* title);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  /// Learns the display that shows `window`.
  void follow(SDL_Window* window);

  /// The name of a Wayland display once its connection has gone; nothing while it holds. An X display
  /// that goes ends the program where its loss is met.
  std::optional<std::string> lostDisplay() const;

  /// What a quit saves, kept when the program ends on the display. It may not draw, nor call the display.
  std::function<void()> save;

  /// Ends the program for `problem`, after `save`. Called from inside Xlib.
  [[noreturn]] void stop(const std::string& problem);

  /// The name of an X display whose connection has gone; nothing while it holds, or on another kind of
  /// display. It may be asked from a fault's handler.
  std::optional<std::string> lostX11Display() const;

  /// False in a message box's process, forked from the program with a copy of its connections: it saves
  /// nothing, and shows the box on a connection of its own.
  bool isInItsProcess() const { return ::getpid() == _process; }

 private:
  const char* _title;
  pid_t _process;
  FileDescriptor _standardError;  ///< As it was when the watch began; a library may hold it captured.
  int _x11Connection = -1;        ///< The socket to the X display that shows the window.
  std::string _x11;
  std::string _wayland;  ///< The name of the Wayland display that shows the window.
  wl_display* _waylandDisplay = nullptr;
};

}  // namespace platform
