#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/Stage.h"
#include "platform/DisplayWatch.h"
#include "platform/GlRenderer.h"
#include "platform/Owned.h"
#include "platform/ScreenSetting.h"

namespace platform {

/// The window, which shows a stage scaled and centred.
class Window {
 public:
  /// Throws `std::runtime_error` when there is no display or no OpenGL ES 2. `title`, and `shaderCache` if
  /// given, must outlive the window.
  Window(const char* title, const ScreenSetting& setting, Document* shaderCache = nullptr);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The setting, with the display's own values filled in when it is native.
  const ScreenSetting& screen() const { return _screen; }

  void setIcon(const engine::TextureRegion& picture);

  /// Draws and shows `stage`, unless it looks as it did. Returns whether it drew.
  bool present(engine::Stage& stage);

  /// Draws the stage's last painted frame without showing it.
  void draw(const engine::Stage& stage);

  /// Makes the next `present` draw in any case.
  void invalidate() { _isStale = true; }

  /// Starts over on a new graphics context.
  void recreateContext();

  /// The size of the drawing surface in pixels.
  engine::Rect surface() const;

  /// The part of the surface that shows `stage`.
  engine::Rect viewport(const engine::Stage& stage) const;

  /// The place on `stage` under a point given in shares of the window's width and height.
  engine::Point toStage(const engine::Stage& stage, engine::Point share) const;

  /// The same for the mouse's coordinates, which on a dense display are not pixels.
  engine::Point mouseToStage(const engine::Stage& stage, int x, int y) const;

  const GlRenderer& renderer() const { return *_renderer; }

  /// The name of a Wayland display once its connection has gone; nothing while it holds. An X display
  /// that goes ends the program where its loss is met, after `save`.
  std::optional<std::string> lostDisplay() const { return _displayWatch.lostDisplay(); }

  /// What a quit saves, kept when the program ends on a lost display; empty for nothing. It may not draw.
  void saveOnDisplayLoss(std::function<void()> save) { _displayWatch.save = std::move(save); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
      if (isToClose) SDL_Quit();
    }
    bool isToClose = true;
  };

  DisplayWatch _displayWatch;  // before SDL opens the display, which may be lost inside that
  Video _video;
  ScreenSetting _screen;
  Document* _shaderCache;
  Owned<SDL_Window, SDL_DestroyWindow> _window;
  Owned<void, SDL_GL_DeleteContext> _context;
  std::unique_ptr<GlRenderer> _renderer;
  bool _isStale = true;
};

}  // namespace platform
