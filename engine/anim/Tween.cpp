/*
 * Forwards handle calls to the core that copies of a handle share, so a setting made through one
 * copy holds for the others.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Object.h"

namespace engine {

Tween& Tween::SetEase(EaseFunction ease) {
  if (core_) core_->ease = std::move(ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0 ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (core_) {
    core_->target = target;
    // A null target clears the flag; otherwise the tween would count as having lost its target and
    // stop.
    core_->hasTarget = target != nullptr;
  }
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_) return;
  if (complete)
    core_->Complete();
  else
    core_->Kill();
}

void Tween::Complete() {
  if (core_) core_->Complete();
}

}  // namespace engine
