/*
 * Plays tweens and callbacks from one clock by acting as a tween itself. The builder methods place
 * items at absolute times and grow the duration. Apply then walks the items and drives those whose
 * time has come, setting a child's progress directly instead of stepping it. An item marked done
 * is passed over from then on, so nothing is replayed.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace engine {
namespace {

class SequenceCore : public detail::TweenCore {
 public:
  struct Item {
    float at = 0;
    std::shared_ptr<detail::TweenCore> tween;
    std::function<void()> callback;
    bool done = false;
  };
  std::vector<Item> items;
  float lastStart = 0;  // where the last appended item began (joins start there)

  // The tween's delay and duration are read once, here, so a delay set on it later does not
  // lengthen the sequence.
  void Place(Item item) {
    float end = item.at + (item.tween ? item.tween->TotalDuration() : 0.0f);
    duration = std::max(duration, end);
    items.push_back(std::move(item));
  }

  void Apply(float t) override {
    // At the end the exact duration is used, since elapsed may have overshot it.
    float now = t >= 1.0f ? duration : elapsed;
    // Indexed, with the size read again each round, because a callback may add items and move the
    // vector's storage. It may also kill the sequence, which ends the loop.
    for (size_t i = 0; i < items.size() && !finished; ++i) {
      Item& item = items[i];
      if (item.done) continue;
      float local = now - item.at;
      if (local < 0) continue;
      if (!item.tween) {
        item.done = true;
        // A copy: the callback may add to this sequence.
        if (auto callback = item.callback) RunGuarded(callback);
        continue;
      }
      detail::TweenCore& child = *item.tween;
      if (child.finished || child.TargetLost()) {
        child.Kill();
        item.done = true;
        continue;
      }
      // An item at 2 s with a 0.5 s delay has run 0.5 s when now is 3 s; with a duration of 2 s
      // that is progress 0.25.
      float childTime = local - child.delay;
      if (childTime < 0) continue;
      if (!child.begun) {
        child.begun = true;
        child.Begin();
      }
      child.elapsed = std::min(childTime, child.duration);
      float ct = child.duration > 0 ? std::min(childTime / child.duration, 1.0f) : 1.0f;
      child.Apply(ct);
      if (ct >= 1.0f) {
        item.done = true;
        child.Complete();  // already at its end: marks it and calls back
      }
    }
  }

  void OnKilled() override {
    for (auto& item : items)
      if (item.tween) item.tween->Kill();
  }
};

SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  return static_cast<SequenceCore*>(core.get());
}

std::shared_ptr<detail::TweenCore> Adopt(const Tween& tween) {
  const auto& core = tween.Core();
  if (core) core->inSequence = true;  // the sequence drives it from now on
  return core;
}

}  // namespace

namespace detail {
std::shared_ptr<TweenCore> MakeSequenceCore() { return std::make_shared<SequenceCore>(); }
}  // namespace detail

Sequence& Sequence::Append(const Tween& tween) {
  if (!core_ || !tween) return *this;
  SequenceCore* s = AsSequence(core_);
  // Taken before Place moves duration on. After a 2 s tween joined by a 3 s one, the next append
  // starts at 3 s.
  s->lastStart = s->duration;
  s->Place({s->duration, Adopt(tween), {}, false});
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (!core_ || !tween) return *this;
  SequenceCore* s = AsSequence(core_);
  s->Place({s->lastStart, Adopt(tween), {}, false});
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  if (!core_ || !tween) return *this;
  AsSequence(core_)->Place({std::max(0.0f, atPosition), Adopt(tween), {}, false});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // lastStart stays put, so a Join after the interval still starts with the last appended tween.
  if (core_ && seconds > 0) core_->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (core_) AsSequence(core_)->Place({core_->duration, nullptr, std::move(callback), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  if (core_) AsSequence(core_)->Place({std::max(0.0f, atPosition), nullptr, std::move(callback), false});
  return *this;
}

}  // namespace engine
