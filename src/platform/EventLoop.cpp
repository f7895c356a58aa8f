#include "platform/EventLoop.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

using engine::TouchPhase;
using std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The swap interval does not hold a software renderer back, so the loop paces itself.
constexpr std::chrono::nanoseconds frameTime{1'000'000'000 / 60};

/// Real fingers have ids from 0 up.
constexpr engine::FingerId mouseFinger = -1;

/// A hang-up (a closed terminal, a session that ends) asks the app to end as a request to terminate
/// does, which SDL turns into a quit that saves. Raising a signal is safe inside a handler. A hang-up that
/// was ignored at start, as under `nohup`, stays ignored.
void treatHangUpAsTerminate() {
  struct sigaction action {};
  if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
  action = {};
  action.sa_handler = [](int /*signal*/) { std::raise(SIGTERM); };
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

EventLoop::EventLoop(Window& window, engine::Stage& stage) : _window(window), _stage(stage) {
  _window.saveOnDisplayLoss([this] { quit(); });
}

void EventLoop::run() {
  treatHangUpAsTerminate();
  // The launch frame gives way as soon as the app is ready, without waiting out its sixtieth.
  Time lastStep = steady_clock::now();
  Time nextFrame = lastStep;
  for (;;) {
    if (_isActive) _window.present(_stage);
    waitForWork(nextFrame);

    // Time goes first: what the input starts must not be charged with the sleep before it.
    const Time now = steady_clock::now();
    _stage.advance(Seconds(now - std::exchange(lastStep, now)).count());
    nextFrame = now - nextFrame < frameTime ? nextFrame + frameTime : now + frameTime;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (!handle(event)) return endRun();
    }
    if (_window.lostDisplay()) {
      quit();
      return endRun();
    }
  }
}

void EventLoop::quit() {
  // Leaving by the back key gives a running game its chance to save.
  _stage.closeSheet();
  _stage.pressKey(engine::Key::back);
}

void EventLoop::endRun() const {
  if (const std::optional<std::string> display = _window.lostDisplay())
    throw std::runtime_error("the connection to the display " + *display + " is lost");
}

void EventLoop::waitForWork(Time nextFrame) const {
  const Time start = steady_clock::now();
  const std::optional<double> idleTime = _stage.timeToNextFrame();
  std::this_thread::sleep_until(nextFrame);
  if (!idleTime) {
    SDL_WaitEvent(nullptr);
  } else if (const double left = *idleTime - Seconds(steady_clock::now() - start).count(); left > 0) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
  }
}

bool EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit();
      return false;
    case SDL_KEYDOWN:
      return handleKey(event.key);
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    case SDL_FINGERDOWN:
      handleFinger(event.tfinger, TouchPhase::began);
      break;
    case SDL_FINGERMOTION:
      handleFinger(event.tfinger, TouchPhase::moved);
      break;
    case SDL_FINGERUP:
      handleFinger(event.tfinger, TouchPhase::ended);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      handleMouse(event.button.which,
                  event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
                  event.button.y);
      break;
    case SDL_MOUSEMOTION:
      handleMouse(event.motion.which, TouchPhase::moved, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      _stage.wheel(_pointer, event.wheel.x - event.wheel.y);
      break;
    case SDL_RENDER_DEVICE_RESET:
      _window.recreateContext();
      break;
    default:
      break;
  }
  return true;
}

bool EventLoop::handleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return true;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_APPLICATION || code == SDLK_MENU) _stage.pressKey(engine::Key::menu);
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return _stage.pressKey(engine::Key::back);
  return true;
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      setActive(false);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      setActive(true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (_window.screen().native) _stage.place(_window.surface());
      _window.invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      _window.invalidate();
      break;
    default:
      break;
  }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // A touchpad reports its fingers too, but it already moves the mouse.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  _stage.touch(finger.fingerId, phase, _window.toStage(_stage, {finger.x, finger.y}));
}

void EventLoop::handleMouse(Uint32 device, TouchPhase phase, int x, int y) {
  if (device == SDL_TOUCH_MOUSEID) return;
  _pointer = _window.mouseToStage(_stage, x, y);
  _stage.touch(mouseFinger, phase, _pointer);
}

void EventLoop::setActive(bool active) {
  if (std::exchange(_isActive, active) == active) return;
  _stage.setActive(active);
  _window.invalidate();
}

}  // namespace platform
