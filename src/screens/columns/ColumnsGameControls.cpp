/*
 * Turns joystick touches and swipes into moves of the falling column. Both routes end in `steer`,
 * which lights the button and then shifts, lowers or rotates the column if it may move. Held
 * buttons are only noted here, in `_hold`; the frame step repeats them.
 */
#include "screens/columns/ColumnsGame.h"

namespace {

constexpr double rotateLightTime = 0.1;

}  // namespace

void ColumnsGame::createJoystick() {
  _joystick = &aboveHeader().add<Joystick>(_layout.arrowButtonWidth);
  _joystick->position = _layout.joystick;
  _joystick->visible = Main::_gamepad == 1;
  for (const Key key : {Key::rotate, Key::down, Key::left, Key::right}) {
    _joystick->button(key).onTriggered = [this, key] { steer(key); };
    _joystick->button(key).onTouch = [this, key](const engine::Touch& touch) { onJoystickTouch(key, touch); };
  }
}

// The move itself comes from `onTriggered`; this handler only keeps the hold and the light.
void ColumnsGame::onJoystickTouch(Key key, const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::began) {
    _hold.press(key);
    _joystick->pressButton(key);
  } else if (touch.phase == engine::TouchPhase::ended) {
    _hold.release(key);
  }
}

void ColumnsGame::onStageTouch(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::ended) _joystick->pressButton(std::nullopt);
  CascadeGame::onStageTouch(touch);
}

bool ColumnsGame::beginGesture(engine::Point point) {
  _startPoint = point;
  _isRotateSwipe = false;
  return canMoveDown();
}

// Each quarter tile of travel is one step. A step up only arms the rotation, for when the finger lifts.
void ColumnsGame::moveGesture(engine::Point point) {
  // Fractions are dropped before measuring: with a quarter tile of 15, a travel of 14.9 counts as
  // 14 and makes no step.
  const engine::Point travel{std::trunc(point.x - _startPoint.x), std::trunc(point.y - _startPoint.y)};
  if (travel.length() < Main::_tileQuartSize) return;
  _startPoint = point;
  const bool isSideways = std::abs(travel.x) > std::abs(travel.y);
  // An exact diagonal counts as vertical. A later step sideways or down disarms the rotation
  // again.
  _isRotateSwipe = !isSideways && travel.y < 0;
  if (isSideways) {
    steer(travel.x > 0 ? Key::right : Key::left);
  } else if (!_isRotateSwipe) {
    steer(Key::down);
  }
}

void ColumnsGame::endGesture(engine::Point /*point*/) {
  if (_isRotateSwipe) steer(Key::rotate);
}

void ColumnsGame::steer(Key key) {
  _joystick->pressButton(key);
  // A rotate swipe fires as the finger lifts, so this light needs its own timer to go out.
  if (key == Key::rotate) after(rotateLightTime, [this] { _joystick->pressButton(std::nullopt); });
  if (!canMoveDown()) return;
  switch (key) {
    case Key::rotate:
      rotateColumn();
      break;
    case Key::down:
      moveColumn();
      break;
    case Key::left:
      shiftColumn(-1);
      break;
    case Key::right:
      shiftColumn(1);
      break;
  }
}

void ColumnsGame::shiftColumn(int columns) {
  const GridPoint target{_top.column + columns, _top.row};
  if (canFit(target)) placeColumn(target);
}

void ColumnsGame::rotateColumn() {
  // A column that entered without room overlaps tiles and must not turn.
  if (!canFit(_top)) return;
  // The top number goes to the bottom: 1, 2, 3 becomes 2, 3, 1.
  const auto [top, middle, bottom] = _columnSprite->numbers();
  _columnSprite->setNumbers({middle, bottom, top});
}
