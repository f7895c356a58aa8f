#pragma once

#include <SDL.h>

#include <optional>
#include <string>

struct wl_display;

namespace platform {

/// Notices that the connection to the display has gone (a logout, a display server that ends or
/// crashes, a dropped remote session), so that the program ends as a request to end makes it end, where
/// the display library would otherwise stop it at once.
/// One window at a time is watched.
class DisplayWatch {
 public:
  /// Watches the display that shows `window`.
  explicit DisplayWatch(SDL_Window* window);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  /// The name of the display once its connection has gone; nothing while it holds.
  std::optional<std::string> lostDisplay() const;

 private:
  std::string _name;
  wl_display* _wayland = nullptr;
};

}  // namespace platform
