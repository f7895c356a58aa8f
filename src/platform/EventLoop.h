#pragma once

#include <chrono>

#include "engine/Stage.h"
#include "platform/Window.h"

namespace platform {

/// Feeds a stage with time and input, shows its frames, and sleeps while there is nothing to do.
class EventLoop {
 public:
  /// While the loop lasts, an X display that is lost or refuses a request ends the program as a quit does.
  EventLoop(Window& window, engine::Stage& stage);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;
  ~EventLoop() { _window.saveOnDisplayLoss(nullptr); }

  /// Returns when the user quits. Throws `std::runtime_error` when a Wayland display has gone, once the app
  /// has ended as it ends on a quit.
  void run();

  /// Passes one event on. Returns false when it asks to quit.
  bool handle(const SDL_Event& event);

 private:
  using Time = std::chrono::steady_clock::time_point;

  void waitForWork(Time nextFrame) const;
  void quit();
  void endRun() const;
  bool handleKey(const SDL_KeyboardEvent& key);
  void handleWindow(const SDL_WindowEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& finger, engine::TouchPhase phase);
  void handleMouse(Uint32 device, engine::TouchPhase phase, int x, int y);
  void setActive(bool active);

  Window& _window;
  engine::Stage& _stage;
  engine::Point _pointer;
  bool _isActive = true;
};

}  // namespace platform
