#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "engine/Watched.h"

namespace engine {

class Painter;
class Sprite;
class Stage;

/// A node of the display tree. Its looks are plain fields: the stage finds out by itself whether a
/// frame differs from the last one.
class DisplayObject : public Watched {
 public:
  Point position;  ///< Where `pivot` lies in the parent.
  Point pivot;
  double width = 0;  ///< Of the object's own box, before `scale`.
  double height = 0;
  double scale = 1;
  double rotation = 0;  ///< Degrees, clockwise.
  double alpha = 1;
  Color color = white;  ///< The tint. Containers do not pass it on.
  bool visible = true;
  bool touchable = true;
  std::string name;

  /// Hears the touches that began on this object or on one inside it.
  std::function<void(const Touch&)> onTouch;

  /// Sets the position and the size.
  void place(const Rect& box);
  void show() { visible = true; }
  void hide() { visible = false; }

  /// Makes `action` the answer to a finger coming down on the object.
  void onTouchBegan(std::function<void()> action);

  Sprite* parent() const { return _parent; }

  /// The stage that shows the object; null when it is in no stage's tree.
  virtual Stage* stage();

  /// Takes the object out of the tree. It lives until the running event has been handled.
  void removeFromParent();

  Rect box() const { return {0, 0, width, height}; }
  Matrix transform() const { return Matrix::placing(position, pivot, scale, rotation); }
  Point localToGlobal(Point local) const { return transformToStage().apply(local); }
  Point globalToLocal(Point global) const { return transformToStage().inverse().apply(global); }

  /// The topmost object that takes a touch at `local`, or null. Alpha plays no part.
  virtual DisplayObject* hitTest(Point local);

  /// Paints in the object's own coordinates.
  virtual void paint(Painter& painter) const = 0;

  /// The object's own answer to a touch, given before `onTouch` hears it.
  virtual void handleTouch(Touch& /*touch*/) {}

  /// Returns whether the object used the turn of the mouse wheel. Positive `notches` mean onward.
  virtual bool handleWheel(double /*notches*/) { return false; }

 private:
  friend class Sprite;

  Matrix transformToStage() const;

  Sprite* _parent = nullptr;
};

}  // namespace engine
