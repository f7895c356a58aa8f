#include "engine/Button.h"

#include "engine/Stage.h"

namespace engine {
namespace {

constexpr double pressedInset = 0.05;  // of the size, on every side
constexpr double disabledAlpha = 0.35;

}  // namespace

void Button::paint(Painter& painter) const {
  const double inset = _pressed ? pressedInset : 0;
  const Rect face{width * inset, height * inset, width * (1 - 2 * inset), height * (1 - 2 * inset)};
  painter.drawTexture(texture, face, color, enabled ? 1 : disabledAlpha, style);
}

void Button::handleTouch(Touch& touch) {
  if (touch.phase == TouchPhase::began && enabled && !_finger) _finger = touch.id;
  if (_finger != touch.id) return;

  // Asking the stage also rules out a button that was hidden or covered while it was held.
  _pressed = enabled && !touch.cancelled && stage()->hitTest(touch.position) == this;
  if (touch.phase != TouchPhase::ended) return;

  _finger.reset();
  if (std::exchange(_pressed, false) && onTriggered) onTriggered();
}

}  // namespace engine
