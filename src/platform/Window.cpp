/*
 * Opens an SDL window with an OpenGL ES 2 context, shows a stage in it, and converts points from
 * the window to the stage. Construction starts SDL's video, opens the window, then makes the
 * context and the renderer in `recreateContext`. For each frame `present` lets the stage paint for
 * the current viewport, and draws and swaps buffers only when something changed or `_isStale` is
 * set. Once the display is lost, the destructor lets go of the window and the context instead of
 * closing them.
 */
#include "platform/Window.h"

#include <cstdio>
#include <stdexcept>
#include <tuple>

#include "platform/StandardStreams.h"

namespace platform {
namespace {

constexpr double desktopShare = 0.9;  // leaves room for the window's frame
constexpr float usualDensity = 96;
constexpr int iconSide = 128;

// Adds SDL's last error, so no other SDL call may come between the failure and this.
[[noreturn]] void fail(const std::string& problem) {
  throw std::runtime_error(problem + ": " + SDL_GetError());
}

bool isOffscreen(const char* driver) { return driver && std::string_view(driver) == "offscreen"; }

/// The first line of `text` that holds anything.
std::string firstLine(std::string_view text) {
  // Text of blanks alone finds no start; `min` then makes it the size, which yields an empty
  // string where `substr` would throw.
  const std::size_t start = std::min(text.find_first_not_of(" \n"), text.size());
  return std::string(text.substr(start, text.find('\n', start) - start));
}

/// Why no window can be opened, in the words of the library that tried the display the environment
/// names: an X server that refuses the connection gives its reason.
std::string whyNoDisplay() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset. With both set, the X display is the one
  // tried and named.
  const bool isX11 = x11 && *x11 != '\0';
  const bool isWayland = wayland && *wayland != '\0';
  if (!isX11 && !isWayland) return "there is no display to open a window on";
  std::string sdlSays;
  const std::string librarySays = firstLine(saidOnStandardError([&] {
    // Naming the driver keeps SDL from falling back to another one, so that the library of the
    // real display gets to state its reason.
    if (SDL_VideoInit(isX11 ? "x11" : "wayland") == 0) SDL_VideoQuit();
    sdlSays = SDL_GetError();
  }));
  const std::string display = std::string("the display ") + (isX11 ? x11 : wayland);
  const std::string what = isX11 && !librarySays.empty() ? " refused the connection: " + librarySays
                           : librarySays.empty()         ? " could not be opened"
                                                         : " could not be opened: " + librarySays;
  return display + what + " (SDL: " + sdlSays + ")";
}

SDL_Window* openWindow(const char* title, const ScreenSetting& setting) {
  // SDL chooses the window's pixel format from these attributes, so they must be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  SDL_Rect size{0, 0, setting.width, setting.height};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (setting.native) {
    SDL_GetDisplayBounds(0, &size);
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else if (!isOffscreen(SDL_GetCurrentVideoDriver())) {
    SDL_Rect desktop = size;
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The smaller ratio wins and 1.0 forbids enlarging. A setting of 900 x 1800 on a desktop of
    // 1920 x 1000 gives 1.92 and 0.5, hence a window of 450 x 900.
    const double fit = std::min({1.0, desktopShare * desktop.w / size.w, desktopShare * desktop.h / size.h});
    size.w = static_cast<int>(size.w * fit);
    size.h = static_cast<int>(size.h * fit);
    flags |= SDL_WINDOW_RESIZABLE;
  }
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (!window) fail("cannot open a window with OpenGL ES 2");
  return window;
}

}  // namespace

Window::Video::Video() {
  // Or the click that gives the window its focus back is lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A finger must not arrive a second time as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  bool isReady = false;
  // What the libraries print is held back until the driver is known: it is passed on after a good
  // start, and dropped when an exception tells of the failure.
  const std::string said = saidOnStandardError([&] { isReady = SDL_Init(SDL_INIT_VIDEO) == 0; });
  if (!isReady) fail("cannot use the display");
  // Without a display SDL falls back to a driver that shows nothing. That is fine only on request.
  if (isOffscreen(SDL_GetCurrentVideoDriver()) && !isOffscreen(SDL_getenv("SDL_VIDEODRIVER"))) {
    // A constructor that throws gets no destructor call, so SDL is closed here. `whyNoDisplay`
    // then starts the video again with a driver of its choice.
    SDL_Quit();
    throw std::runtime_error(whyNoDisplay());
  }
  std::fputs(said.c_str(), stderr);
  SDL_StopTextInput();  // Or a phone shows its keyboard.
}

Window::Window(const char* title, const ScreenSetting& setting, Document* shaderCache)
    : _displayWatch(title), _screen(setting), _shaderCache(shaderCache), _window(openWindow(title, setting)) {
  _displayWatch.follow(_window.get());
  recreateContext();
  if (!setting.native) return;
  // A native window ignores the width and height it was given, so the real ones are read back in
  // pixels.
  SDL_GL_GetDrawableSize(_window.get(), &_screen.width, &_screen.height);
  float density = 0;
  const bool isKnown = SDL_GetDisplayDPI(0, &density, nullptr, nullptr) == 0 && density > 0;
  _screen.density = static_cast<int>(std::lround(isKnown ? density : usualDensity));
}

Window::~Window() {
  // Otherwise the members go in reverse order: renderer, context, window, and last `_video`, which
  // quits SDL.
  if (!lostDisplay()) return;
  // Closing what is left of a lost compositor's connection would only make it fail again. The program
  // is ending, and the system takes it back.
  _renderer.reset();
  std::ignore = _context.release();
  std::ignore = _window.release();
  _video.isToClose = false;
}

// Stretches the picture to a square of `iconSide`, whatever its proportions. When a step fails,
// the window keeps the icon it has.
void Window::setIcon(const engine::TextureRegion& picture) {
  using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
  const engine::Texture& texture = *picture.texture;
  // SDL only reads the pixels, but has no constant surfaces.
  const Surface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels().data()),
                                                          texture.width(), texture.height(), 32,
                                                          4 * texture.width(), SDL_PIXELFORMAT_RGBA32));
  const Surface icon(SDL_CreateRGBSurfaceWithFormat(0, iconSide, iconSide, 32, SDL_PIXELFORMAT_RGBA32));
  const auto [x, y, width, height] = picture.texels;
  const SDL_Rect area{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                      static_cast<int>(height)};
  if (source && icon && SDL_SoftStretchLinear(source.get(), &area, icon.get(), nullptr) == 0) {
    SDL_SetWindowIcon(_window.get(), icon.get());
  }
}

bool Window::present(engine::Stage& stage) {
  const bool hasChanged = stage.paintFrame(viewport(stage));
  // The exchange stands first so that it runs in any case. Behind `!hasChanged` it would be
  // skipped for a changed frame, and the flag left set would cause one more draw for nothing.
  if (!std::exchange(_isStale, false) && !hasChanged) return false;
  draw(stage);
  SDL_GL_SwapWindow(_window.get());
  return true;
}

void Window::draw(const engine::Stage& stage) {
  const engine::Rect size = surface();
  _renderer->draw(stage.frame(), static_cast<int>(size.width), static_cast<int>(size.height), stage.color);
}

void Window::recreateContext() {
  // The renderer goes while its context still exists. The new one is built after
  // `SDL_GL_CreateContext`, which also makes the context current.
  _renderer.reset();
  _context.reset();
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) fail("cannot get an OpenGL ES 2 context");
  SDL_GL_SetSwapInterval(1);
  _renderer = std::make_unique<GlRenderer>(_shaderCache);
  invalidate();
}

engine::Rect Window::surface() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  // At least 1 each way, since `toStage` divides by a width that is scaled from these.
  return {0, 0, std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

engine::Rect Window::viewport(const engine::Stage& stage) const {
  const engine::Rect size = surface();
  // A stage of 400 x 600 on a surface of 1000 x 900 gets the scale 1.5, the smaller of 2.5 and
  // 1.5, and lies at 200, 0 with a size of 600 x 900.
  const double scale = std::min(size.width / stage.width, size.height / stage.height);
  const double width = stage.width * scale;
  const double height = stage.height * scale;
  // Rounding may make the product a hair larger than the surface; without the 1e-6 `floor` would
  // then turn a margin of 0 into -1.
  return {std::floor((size.width - width) / 2 + 1e-6), std::floor((size.height - height) / 2 + 1e-6), width,
          height};
}

engine::Point Window::toStage(const engine::Stage& stage, engine::Point share) const {
  const engine::Rect size = surface();
  // With the numbers in `viewport`, the share 0.5, 0.5 is the pixel 500, 450, which is 300, 450 in
  // the shown part and 200, 300 on the stage. Points in the margins come out beyond the stage's
  // edges.
  const engine::Rect shown = viewport(stage);
  return engine::Point{share.x * size.width - shown.x, share.y * size.height - shown.y} *
         (stage.width / shown.width);
}

engine::Point Window::mouseToStage(const engine::Stage& stage, int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.get(), &width, &height);
  // The half aims at the middle of the mouse's unit. Dividing by the window's size, not the
  // surface's, makes a share that holds at any pixel density.
  return toStage(stage, {(x + 0.5) / width, (y + 0.5) / height});
}

}  // namespace platform
