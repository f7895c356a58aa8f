#include "engine/Stage.h"

#include "engine/Painter.h"

namespace engine {
namespace {

/// Enough for the glyph texture to grow from its first size to its largest, and start afresh there.
constexpr int mostPaintAttempts = 4;

DisplayObject* ifOnStage(const Watcher<DisplayObject>& watcher) {
  DisplayObject* object = watcher.get();
  return object && object->stage() ? object : nullptr;
}

}  // namespace

Stage::Stage(int stageWidth, int stageHeight, Typesetter& typesetter) : _textCache(typesetter) {
  width = stageWidth;
  height = stageHeight;
  clipsChildren = true;  // A window of another shape has margins, in which nothing may be touched.
}

void Stage::listenToTouches(DisplayObject& owner, std::function<void(const Touch&)> listener) {
  _listenerOwner = Watcher(owner);
  _touchListener = std::move(listener);
}

void Stage::showSheet(std::unique_ptr<DisplayObject> sheet) {
  closeSheet();
  _sheet = &add(std::move(sheet));
  for (auto& [id, finger] : _fingers) finger.cancelled = true;
}

void Stage::closeSheet() {
  if (_sheet) std::exchange(_sheet, nullptr)->removeFromParent();
}

void Stage::advance(double seconds) {
  _time += seconds;
  if (!_active) return;
  const auto posted = std::exchange(_posted, {});
  _clock.advance(seconds);
  for (const auto& call : posted) call();
  _removed.clear();
}

std::optional<double> Stage::timeToNextFrame() const {
  if (!_active) return std::nullopt;
  return _posted.empty() ? _clock.timeToNextJob() : 0;
}

void Stage::touch(FingerId id, TouchPhase phase, Point point) {
  if (phase == TouchPhase::began) {
    cancel(id);  // The host may have lost the end of this finger's last touch.
    if (!_active) return;
    if (_sheet) {
      // The finger is never registered, so the rest of its touch reaches nobody either.
      closeSheet();
    } else if (DisplayObject* target = hitTest(point)) {
      _fingers[id] = {.target = Watcher(*target)};
    }
  }
  if (const auto finger = _fingers.find(id); finger != _fingers.end()) {
    finger->second.position = point;
    deliver(id, phase, finger->second);
    if (phase == TouchPhase::ended) _fingers.erase(finger);
  }
  _removed.clear();
}

void Stage::wheel(Point point, double notches) {
  if (_sheet) return;
  DisplayObject* object = hitTest(point);
  while (object && !object->handleWheel(notches)) object = object->parent();
}

bool Stage::pressKey(Key key) {
  const bool isHandled = _sheet || (onKeyDown && onKeyDown(key));
  if (key == Key::back) closeSheet();
  _removed.clear();
  return isHandled;
}

void Stage::setActive(bool active) {
  if (!active) cancelFingers();
  _active = active;
}

bool Stage::paintFrame(const Rect& viewport) {
  std::swap(_frame, _previousFrame);
  const Matrix toPixels = Matrix::placing({viewport.x, viewport.y}, {}, viewport.width / width, 0);
  for (int attempt = 0; attempt < mostPaintAttempts; ++attempt) {
    const int generation = _textCache.generation();
    Painter(_frame, toPixels, viewport).paint(*this);
    if (generation == _textCache.generation()) break;
  }
  return _frame != _previousFrame;
}

void Stage::deliver(FingerId id, TouchPhase phase, Finger& finger) {
  Touch touch{id, phase, finger.position, _time, ifOnStage(finger.target), finger.cancelled};

  // A handler may take its own branch off the stage, which ends the bubbling.
  for (DisplayObject* object = touch.target; object && object->stage(); object = object->parent()) {
    object->handleTouch(touch);
    if (object->onTouch && object->stage()) object->onTouch(touch);
  }
  finger.cancelled = finger.cancelled || touch.cancelled;
  if (ifOnStage(_listenerOwner)) _touchListener(touch);
}

void Stage::cancel(FingerId id) {
  auto finger = _fingers.extract(id);
  if (!finger) return;
  finger.mapped().cancelled = true;
  deliver(id, TouchPhase::ended, finger.mapped());
}

void Stage::cancelFingers() {
  while (!_fingers.empty()) cancel(_fingers.begin()->first);
}

}  // namespace engine
