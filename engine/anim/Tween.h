#pragma once
// A handle to a running tween or sequence. Setters chain and may be called
// right after the tween is made (it first runs in the next animate phase).
// A tween runs once: it takes its start value when its delay ends, eases
// towards the end value over its duration, sets the end value exactly, then
// completes. An empty handle (a tween that could not be made) ignores calls.
#include <functional>
#include <memory>

#include "engine/anim/TweenRunner.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Still running: neither completed nor killed.
  bool IsActive() const { return core_ && !core_->finished; }
  bool IsComplete() const { return core_ && core_->completed; }
  float Duration() const { return core_ ? core_->duration : 0.0f; }
  float Elapsed() const { return core_ ? core_->elapsed : 0.0f; }

  // The easing of progress (the default is an out-quad ease).
  Tween& SetEase(EaseFunction ease);
  Tween& SetDelay(float seconds);
  // Runs on the unscaled clock (ignores the time scale).
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);
  // The tween stops (without completing) once its target is destroyed.
  Tween& SetTarget(Object* target);

  // Stops now; with complete, jumps to the end and calls back first.
  void Kill(bool complete = false);
  void Complete();

  explicit operator bool() const { return static_cast<bool>(core_); }
  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
