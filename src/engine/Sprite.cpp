/*
 * Passes touches and painting down to a sprite's children, and moves ownership of them in and out.
 * Both passes start from the sprite's own coordinates.
 */
#include "engine/Sprite.h"

#include "engine/Painter.h"

namespace engine {

DisplayObject* Sprite::hitTest(Point local) {
  if (clipsChildren && !box().contains(local)) return nullptr;
  // Painting runs from first to last, so the search runs backwards and the uppermost child wins.
  for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
    DisplayObject& child = **it;
    if (!child.visible || !child.touchable) continue;
    if (DisplayObject* hit = child.hitTest(child.transform().inverse().apply(local))) return hit;
  }
  // A sprite that was given a size takes the touches between its children.
  return box().isEmpty() ? nullptr : DisplayObject::hitTest(local);
}

void Sprite::paint(Painter& painter) const {
  if (clipsChildren) painter.clip(box());
  for (const auto& child : _children) painter.paint(*child);
}

void Sprite::attach(std::unique_ptr<DisplayObject> child) {
  child->_parent = this;
  _children.push_back(std::move(child));
}

std::unique_ptr<DisplayObject> Sprite::detach(DisplayObject& child) {
  const auto slot = std::ranges::find(_children, &child, &std::unique_ptr<DisplayObject>::get);
  // Erasing the slot first would destroy the child. `child` must belong to this sprite, as the
  // slot found is dereferenced.
  std::unique_ptr<DisplayObject> detached = std::move(*slot);
  _children.erase(slot);
  detached->_parent = nullptr;
  return detached;
}

}  // namespace engine
