#pragma once
// Tweens and callbacks placed on one timeline and run as one tween. Appended
// tweens run one after another; a joined tween starts with the one appended
// before it; intervals add waiting time. Killing a sequence stops its tweens;
// completing it runs every one of them to its end in order.
#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

namespace detail {
std::shared_ptr<TweenCore> MakeSequenceCore();
}

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atPosition, std::function<void()> callback);
};

}  // namespace engine
