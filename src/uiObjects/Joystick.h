#pragma once

#include <optional>

#include "Main.h"

/// A cross of four buttons around its origin. At most one of them is lit.
class Joystick final : public engine::Sprite {
 public:
  enum class Key { rotate, down, left, right };

  explicit Joystick(int buttonWidth);

  engine::Button& button(Key key) const { return *_array[static_cast<std::size_t>(key)]; }

  /// Lights one button, or none.
  void pressButton(std::optional<Key> key);

 private:
  std::array<engine::Button*, 4> _array{};
};
