#pragma once

#include "uiObjects/ModalBox.h"

/// A square box with a message: a level notice, the power-up hint or the win.
class MessageBox final : public ModalBox {
 public:
  explicit MessageBox(engine::Color boxColor);

  /// Replaces whatever the box shows.
  void show(std::string_view message, bool showRemoveIcon = false);

  /// The same for lines that must stay whole, such as a title and its value.
  void showLines(std::string_view lines);

  void hide() { fadeOut(); }

 private:
  void present(std::string_view message, const engine::TextStyle& style, bool showRemoveIcon);

  engine::Image* _removeIcon = nullptr;
  engine::Label* _label = nullptr;
};
