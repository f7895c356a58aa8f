/*
 * Links an object to its parent and stage for touches, removal and coordinates.
 */
#include "engine/DisplayObject.h"

#include "engine/Stage.h"

namespace engine {

void DisplayObject::place(const Rect& box) {
  position = {box.x, box.y};
  width = box.width;
  height = box.height;
}

void DisplayObject::onTouchBegan(std::function<void()> action) {
  // Replaces an earlier `onTouch`, as there is one slot.
  onTouch = [action = std::move(action)](const Touch& touch) {
    if (touch.phase == TouchPhase::began) action();
  };
}

Stage* DisplayObject::stage() { return _parent ? _parent->stage() : nullptr; }

void DisplayObject::removeFromParent() {
  if (!_parent) return;
  // Looked up before `detach`, which cuts the path to the stage.
  Stage* keeper = stage();
  std::unique_ptr<DisplayObject> self = _parent->detach(*this);
  if (keeper) keeper->destroyLater(std::move(self));
}

DisplayObject* DisplayObject::hitTest(Point local) { return box().contains(local) ? this : nullptr; }

Matrix DisplayObject::transformToStage() const {
  // The object's own transform applies first, so it stands on the right.
  return _parent ? _parent->transformToStage() * transform() : transform();
}

}  // namespace engine
