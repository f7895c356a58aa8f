/*
 * Runs tweens, delayed calls and per-frame steps as jobs in one queue. `schedule` appends them,
 * and `advance` moves each live job on, runs its step and, once it is due, its completion. Ending
 * a job only clears its owner; the entry stays until `advance` erases it after the loop, so
 * callbacks can cancel jobs without shifting the queue.
 */
#include "engine/Clock.h"

#include <limits>

namespace engine {

void Clock::tween(DisplayObject& target, Tween tween) {
  Job job{.duration = tween.time, .complete = std::exchange(tween.onComplete, nullptr)};
  // The start values are taken when the tween is scheduled, not at its first frame.
  job.step = [&target, to = std::move(tween), position = target.position, alpha = target.alpha,
              color = target.color](double, double progress) {
    const double share = ease(to.easing, progress);
    if (to.position) {
      target.position = {std::lerp(position.x, to.position->x, share),
                         std::lerp(position.y, to.position->y, share)};
    }
    if (to.alpha) target.alpha = std::clamp(std::lerp(alpha, *to.alpha, share), 0.0, 1.0);
    if (to.color) target.color = mix(color, *to.color, std::max(share, 0.0));
  };
  schedule(target, std::move(job));
}

Clock::JobId Clock::delayCall(const Watched& owner, double seconds, std::function<void()> call) {
  return schedule(owner, {.duration = seconds, .complete = std::move(call)});
}

Clock::JobId Clock::everyFrame(const Watched& owner, std::function<void(double)> step) {
  // An infinite duration never falls due, so only cancelling or the owner's end stops the job.
  return schedule(owner, {.duration = std::numeric_limits<double>::infinity(),
                          .step = [step = std::move(step)](double passed, double) { step(passed); }});
}

void Clock::cancel(JobId id) {
  for (Job& job : _jobs) {
    if (job.id == id) job.end();
  }
}

void Clock::removeTweens(const Watched& owner) {
  for (Job& job : _jobs) {
    if (job.owner.get() == &owner) job.end();
  }
}

void Clock::purge() {
  for (Job& job : _jobs) job.end();
}

void Clock::advance(double seconds) {
  // Indexes are used because appending to a deque invalidates its iterators, though not references
  // such as `job`.
  const std::size_t scheduledBefore = _jobs.size();
  for (std::size_t i = 0; i < scheduledBefore; ++i) {
    Job& job = _jobs[i];
    if (job.isOver()) continue;
    job.elapsed += seconds;
    const bool isDue = job.elapsed + roundingSlack >= job.duration;
    if (job.step) job.step(seconds, isDue ? 1 : job.elapsed / job.duration);
    if (!isDue) continue;
    // Ended before its callback runs, so `timeToNextJob` no longer counts it when asked from
    // there.
    job.end();
    if (job.complete) job.complete();
  }
  std::erase_if(_jobs, std::mem_fn(&Job::isOver));
}

std::optional<double> Clock::timeToNextJob() const {
  std::optional<double> soonest;
  for (const Job& job : _jobs) {
    if (job.isOver()) continue;
    // A step needs every frame, hence 0; a call due after 2 s that has waited 0.5 s gives 1.5.
    const double wait = job.step ? 0 : job.duration - job.elapsed;
    soonest = std::min(wait, soonest.value_or(wait));
  }
  return soonest;
}

Clock::JobId Clock::schedule(const Watched& owner, Job job) {
  job.id = JobId{++_lastId};
  job.owner = Watcher<const Watched>(owner);
  return _jobs.emplace_back(std::move(job)).id;
}

}  // namespace engine
