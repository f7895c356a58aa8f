/*
 * Sets four buttons around a small hub and lights one by tinting it. `pressButton` first turns all
 * four white, so passing no key just clears the cross.
 */
#include "uiObjects/Joystick.h"

Joystick::Joystick(int buttonWidth) {
  const double gap = Main::_tile6thSize;
  const double side = buttonWidth;
  add(Main::iconImage("circle", {-gap / 2, -gap / 2, gap, gap}, engine::white)).touchable = false;

  // Each button is drawn pointing up, and swung about the hub into its place.
  for (const auto& [key, degrees] :
       {std::pair{Key::left, -90}, {Key::rotate, 0}, {Key::down, 180}, {Key::right, 90}}) {
    auto& made =
        add(Main::iconButton(key == Key::rotate ? "joystickrotate" : "joystick", {0, 0, side, side}));
    // The pivot lies `gap` below the button's lower edge, so a turn by any angle keeps the same
    // distance from the hub.
    made.pivot = {side / 2, side + gap};
    made.rotation = degrees;
    _array[static_cast<std::size_t>(key)] = &made;
  }
}

void Joystick::pressButton(std::optional<Key> key) {
  for (engine::Button* each : _array) each->color = engine::white;
  if (key) button(*key).color = Main::_tileButtonColor;
}
