#pragma once

#include <map>

#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/TextCache.h"

namespace engine {

enum class Key { back = 0x01000016, menu = 0x01000012 };

/// The root of the display tree, and the host's one door into the engine: the host feeds it time,
/// touches and keys, and takes frames from it. Its `color` is the background.
class Stage final : public Sprite {
 public:
  /// Returns true to cancel the key's default action.
  std::function<bool(Key)> onKeyDown;

  Stage(int stageWidth, int stageHeight, Typesetter& typesetter);

  Clock& clock() { return _clock; }
  TextCache& textCache() { return _textCache; }
  Stage* stage() override { return this; }

  /// Seconds since the start, deactivated ones included.
  double time() const { return _time; }

  /// `listener` hears every touch after the touched objects have, while `owner` is on the stage.
  /// There is one listener at a time.
  void listenToTouches(DisplayObject& owner, std::function<void(const Touch&)> listener);

  /// Runs `call` on the next frame. Unlike a delayed call, it survives a purge of the clock.
  void post(std::function<void()> call) { _posted.push_back(std::move(call)); }

  /// Shows `sheet` above everything. It takes all input, until a tap or the back key closes it.
  void showSheet(std::unique_ptr<DisplayObject> sheet);
  void closeSheet();

  /// Keeps `object` alive until the running event has been handled.
  void destroyLater(std::unique_ptr<DisplayObject> object) { _removed.push_back(std::move(object)); }

  // What the host calls.

  void advance(double seconds);

  /// Seconds until `advance` has something to do; none when only input can change anything.
  std::optional<double> timeToNextFrame() const;

  void touch(FingerId id, TouchPhase phase, Point point);
  void wheel(Point point, double notches);

  /// Returns whether the key's default action is cancelled.
  bool pressKey(Key key);

  /// A deactivated stage cancels the fingers that are down and lets no time reach the clock.
  void setActive(bool active);

  /// Paints the stage into `viewport` (pixels) and returns whether that differs from the last frame.
  bool paintFrame(const Rect& viewport);
  const DrawList& frame() const { return _frame; }

 private:
  struct Finger {
    Watcher<DisplayObject> target;
    Point position;
    bool cancelled = false;
  };

  void deliver(FingerId id, TouchPhase phase, Finger& finger);
  void cancel(FingerId id);
  void cancelFingers();

  Clock _clock;
  TextCache _textCache;
  double _time = 0;
  bool _active = true;
  std::vector<std::function<void()>> _posted;

  std::map<FingerId, Finger> _fingers;
  Watcher<DisplayObject> _listenerOwner;
  std::function<void(const Touch&)> _touchListener;
  DisplayObject* _sheet = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> _removed;

  DrawList _frame;
  DrawList _previousFrame;
};

}  // namespace engine
