#pragma once
// The running tweens of one runtime, stepped once a frame in the animate
// phase after the animators, in the order they were made.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class Object;

// A tween's easing: the eased value between start and end at value 0..1.
// The project's easing functions have this form.
using EaseFunction = std::function<float(float start, float end, float value)>;

namespace detail {

// What a tween or sequence is. Handles (Tween, Sequence) share it.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float duration = 0;
  float delay = 0;
  bool unscaled = false;
  EaseFunction ease;  // none: the default out-quad ease
  std::function<void()> onComplete;
  Ptr<Object> target;
  bool hasTarget = false;

  float elapsed = 0;  // seconds since the delay ended
  float waited = 0;   // seconds of delay gone by
  bool begun = false;
  bool finished = false;  // completed or killed
  bool completed = false;
  bool inSequence = false;

  // The target has gone: the tween stops silently.
  bool TargetLost() const { return hasTarget && !target; }
  // Seconds the whole tween takes, delay included.
  float TotalDuration() const { return delay + duration; }
  float Eased(float t) const;

  // One step of dt seconds; completes the tween (and calls back) at its end.
  void Step(float dt);
  // Jumps to the end and completes.
  void Complete();
  void Kill();

  // Reads the start value (the first time the tween runs).
  virtual void Begin() {}
  // Sets the value at progress t (0..1 of the duration, not eased).
  virtual void Apply(float /*t*/) {}
  // A sequence marks its children's ends as it passes them.
  virtual void OnKilled() {}

 protected:
  void Finish(bool complete);
};

}  // namespace detail

class TweenRunner {
 public:
  void Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }
  void Step(float scaledDelta, float unscaledDelta);
  // Kills every running tween of the target; returns how many there were.
  int Kill(const Object* target, bool complete);
  int Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
