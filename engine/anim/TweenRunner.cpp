/*
 * Moves tweens through delay, start, progress and end, and keeps the list of those running. A step
 * first stops a tween whose target is gone, then uses up the delay, reads the start value once,
 * applies progress and finishes. Finished tweens and those taken over by a sequence leave the list
 * after the pass.
 */
#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {
namespace detail {

float TweenCore::Eased(float t) const {
  if (ease) return ease(0.0f, 1.0f, t);
  // Rises fast and slows towards the end: t = 0.5 gives 0.75.
  return -t * (t - 2.0f);
}

void TweenCore::Step(float dt) {
  if (finished) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  if (waited < delay) {
    waited += dt;
    if (waited < delay) return;
    // With a 0.5 s delay and 0.3 s steps, the second step brings waited to 0.6 and leaves 0.1 s to
    // play.
    dt = waited - delay;  // the part of the step after the delay counts
  }
  if (!begun) {
    begun = true;
    Begin();
  }
  elapsed += dt;
  float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
  Apply(t);
  // Apply may have killed the tween through a setter or callback, and that must not count as
  // completion.
  if (t >= 1.0f && !finished) Finish(true);
}

void TweenCore::Complete() {
  if (finished) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  if (!begun) {
    begun = true;
    Begin();
  }
  elapsed = duration;
  Apply(1.0f);
  if (!finished) Finish(true);
}

void TweenCore::Kill() {
  if (finished) return;
  finished = true;
  OnKilled();
}

void TweenCore::Finish(bool complete) {
  finished = true;
  completed = complete;
  if (complete && onComplete) {
    // finished is already set, so Kill or Complete from the callback does nothing. The copy lets
    // it replace onComplete while it runs.
    auto callback = onComplete;
    RunGuarded(callback);
  }
}

}  // namespace detail

void TweenRunner::Step(float scaledDelta, float unscaledDelta) {
  // Over a copy: callbacks may start new tweens, which run from the next frame.
  auto running = tweens_;
  for (auto& t : running) {
    if (t->finished || t->inSequence) continue;
    t->Step(t->unscaled ? unscaledDelta : scaledDelta);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->finished || t->inSequence; });
}

int TweenRunner::Kill(const Object* target, bool complete) {
  int n = 0;
  auto running = tweens_;
  for (auto& t : running) {
    // hasTarget keeps tweens without a target from matching a null one. Those inside a sequence
    // are neither stopped nor counted.
    if (t->finished || t->inSequence || !t->hasTarget || t->target.Get() != target) continue;
    ++n;
    if (complete)
      t->Complete();
    else
      t->Kill();
  }
  std::erase_if(tweens_, [](const auto& t) { return t->finished || t->inSequence; });
  return n;
}

int TweenRunner::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->finished && !t->inSequence; }));
}

}  // namespace engine
