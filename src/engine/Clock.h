#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/DisplayObject.h"
#include "engine/Easing.h"

namespace engine {

/// A change of an object over time. What is left out stays as it is.
struct Tween {
  double time = 0;  ///< Seconds.
  Easing easing = Easing::linear;
  std::optional<Point> position;
  std::optional<double> alpha;
  std::optional<Color> color;
  std::function<void()> onComplete;
};

/// The animation clock: tweens, delayed calls and per-frame steps.
///
/// What falls due in one frame runs in the order in which it was scheduled. A callback may schedule
/// and cancel freely; what it schedules starts with the next frame. Every job has an owner and ends
/// silently with it.
class Clock {
 public:
  /// Names a job. A default one names none.
  enum class JobId : std::uint64_t {};

  /// Twelve sixtieths must count as 0.2 s, although their sum falls a hair short.
  static constexpr double roundingSlack = 1e-9;

  void tween(DisplayObject& target, Tween tween);
  JobId delayCall(const Watched& owner, double seconds, std::function<void()> call);

  /// Calls `step` with the seconds passed, on every frame until it is cancelled.
  JobId everyFrame(const Watched& owner, std::function<void(double)> step);

  /// Does nothing when the job has already ended.
  void cancel(JobId id);

  /// Cancels all jobs of `owner`; its tweens stop where they stand.
  void removeTweens(const Watched& owner);
  void purge();

  void advance(double seconds);

  /// Seconds until `advance` has something to do: 0 during an animation, none when nothing is pending.
  std::optional<double> timeToNextJob() const;

 private:
  struct Job {
    JobId id{};
    Watcher<const Watched> owner;
    double duration = 0;
    std::function<void(double passed, double progress)> step;
    std::function<void()> complete;
    double elapsed = 0;

    bool isOver() const { return owner.get() == nullptr; }
    void end() { owner = {}; }
  };

  JobId schedule(const Watched& owner, Job job);

  std::deque<Job> _jobs;  ///< A deque, so that a running job stays put while it schedules others.
  std::uint64_t _lastId = 0;
};

}  // namespace engine
