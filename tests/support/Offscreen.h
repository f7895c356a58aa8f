/*
 * Draws a stage with the real renderer into an offscreen window and reads the pixels back.
 * `Picture::take` paints a frame of the stage, has the window draw it, and then copies the surface
 * row by row. Two pictures are equal when their sizes and all their colours are.
 */
#pragma once

#include <GLES2/gl2.h>

#include "platform/Window.h"

/// A real window and renderer that need no display.
inline std::unique_ptr<platform::Window> offscreenWindow(int stageWidth, int stageHeight,
                                                         platform::Document* shaderCache = nullptr) {
  // SDL looks up the driver when its video starts, so this has to come before the window.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  return std::make_unique<platform::Window>(
      "Offscreen", platform::ScreenSetting{.width = stageWidth, .height = stageHeight}, shaderCache);
}

/// What the renderer makes of a stage.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<engine::Color> pixels;  ///< From the top row down.

  bool operator==(const Picture&) const = default;
  engine::Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

  static Picture take(platform::Window& window, engine::Stage& stage) {
    stage.paintFrame(window.viewport(stage));
    window.draw(stage);
    Picture picture{static_cast<int>(window.surface().width), static_cast<int>(window.surface().height)};
    std::vector<std::array<std::uint8_t, 4>> row(picture.width);
    // GL counts rows from the bottom, so reading from the highest down puts the top row first.
    for (int y = picture.height - 1; y >= 0; --y) {
      glReadPixels(0, y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
      for (const auto& rgba : row) picture.pixels.push_back(engine::rgb(rgba[0], rgba[1], rgba[2]));
    }
    return picture;
  }
};
