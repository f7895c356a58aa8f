#pragma once

#include <memory>
#include <vector>

#include "engine/DisplayObject.h"

namespace engine {

/// A container. It owns its children; a later child lies above an earlier one.
class Sprite : public DisplayObject {
 public:
  /// Whether the children are cut off, for the eye and for touches, at the sprite's own box.
  bool clipsChildren = false;

  /// Puts `child` on top. The reference lasts as long as the child stays.
  template <class T>
  T& add(std::unique_ptr<T> child) {
    T& added = *child;
    attach(std::move(child));
    return added;
  }

  /// Makes a `T` and puts it on top.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }

  void bringToFront(DisplayObject& child) { attach(detach(child)); }
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return _children; }

  DisplayObject* hitTest(Point local) override;
  void paint(Painter& painter) const override;

 private:
  friend class DisplayObject;

  void attach(std::unique_ptr<DisplayObject> child);
  std::unique_ptr<DisplayObject> detach(DisplayObject& child);

  std::vector<std::unique_ptr<DisplayObject>> _children;
};

}  // namespace engine
