/*
 * Builds tweens from a getter, a setter and an end value, and registers them with the animation
 * system's runner, which keeps them running even when the caller drops the handle. The factories
 * differ mainly in the functions they supply: the caller's own, or ones over a registered property
 * or a transform. Tweens made for an object hold it through a Ptr and also set it as their target,
 * so destroying it ends them.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

template <class T>
class ValueTween : public detail::TweenCore {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Read when the tween first runs, not when it is made, so a tween placed later in a sequence
  // starts from where the earlier ones left the value.
  void Begin() override { start_ = get_(); }
  void Apply(float t) override {
    // The end value bypasses the ease, whose result at 1 may not be exactly 1.
    if (t >= 1.0f) {
      set_(end_);
      return;
    }
    float k = Eased(t);
    set_(start_ + (end_ - start_) * k);
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration, Object* target) {
  auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end);
  // A zero, negative or NaN duration becomes 0, which reaches the end on the first step after the
  // delay.
  core->duration = duration > 0 ? duration : 0.0f;
  Tween tween(core);
  if (target) tween.SetTarget(target);
  AnimationSystem::Get().Tweens().Add(core);
  return tween;
}

const PropertyInfo* FindProperty(Object* target, std::string_view name) {
  if (!target) return nullptr;
  return target->GetTypeInfo().FindProperty(name);
}

void Missing(Object* target, std::string_view what) {
  Log::Warning("tween: " + (target ? target->GetTypeInfo().Name() + " '" + target->Name() + "'" : std::string("none")) +
               " has no property " + std::string(what));
}

// Two float properties driven together as one 2D value.
Tween PropertyPair(Component* target, const char* x, const char* y, Vector2 end, float duration) {
  const PropertyInfo* px = FindProperty(target, x);
  const PropertyInfo* py = FindProperty(target, y);
  if (!px || !py) {
    Missing(target, std::string(x) + " / " + y);
    return {};
  }
  // The caller can change the tween's target through SetTarget, so the functions check the object
  // themselves. The PropertyInfo pointers are held raw and must outlive the tween.
  Ptr<Component> life(target);
  return Make<Vector2>(
      [life, px, py] {
        Component* c = life.Get();
        return c ? Vector2(px->get(*c), py->get(*c)) : Vector2(0, 0);
      },
      [life, px, py](Vector2 v) {
        if (Component* c = life.Get()) {
          px->set(*c, v.x);
          py->set(*c, v.y);
        }
      },
      end, duration, target);
}

}  // namespace

// No target is set, so whatever the functions capture must live until the tween ends or is killed,
// unless the caller ties it to an object with SetTarget.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  return Make<float>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
  return Make<Vector2>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
  return Make<Vector3>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::Property(Object* target, std::string_view property, float endValue, float duration) {
  const PropertyInfo* p = FindProperty(target, property);
  if (!p) {
    Missing(target, property);
    return {};
  }
  Ptr<Object> life(target);
  return Make<float>([life, p] { return life ? p->get(*life.Get()) : 0.0f; },
                     [life, p](float v) {
                       if (Object* o = life.Get()) p->set(*o, v);
                     },
                     endValue, duration, target);
}

Tween Tweens::Fade(Component* target, float endAlpha, float duration) {
  // Looked up quietly first, so a warning is logged only when neither name exists; alpha wins when
  // both do.
  if (FindProperty(target, "alpha")) return Property(target, "alpha", endAlpha, duration);
  if (FindProperty(target, "color.a")) return Property(target, "color.a", endAlpha, duration);
  Missing(target, "alpha / color.a");
  return {};
}

Tween Tweens::Move(Transform* target, Vector3 endValue, float duration) {
  // Unlike a missing property, a null transform gives the empty handle without a log line.
  if (!target) return {};
  Ptr<Transform> t(target);
  return Make<Vector3>([t] { return t ? t->Position() : Vector3(0); },
                       [t](Vector3 v) {
                         if (t) t->SetPosition(v);
                       },
                       endValue, duration, target);
}

// Moves relative to the parent, where Move writes a world position on each step.
Tween Tweens::LocalMove(Transform* target, Vector3 endValue, float duration) {
  if (!target) return {};
  Ptr<Transform> t(target);
  return Make<Vector3>([t] { return t ? t->LocalPosition() : Vector3(0); },
                       [t](Vector3 v) {
                         if (t) t->SetLocalPosition(v);
                       },
                       endValue, duration, target);
}

Tween Tweens::Scale(Transform* target, Vector3 endValue, float duration) {
  if (!target) return {};
  Ptr<Transform> t(target);
  return Make<Vector3>([t] { return t ? t->LocalScale() : Vector3(1); },
                       [t](Vector3 v) {
                         if (t) t->SetLocalScale(v);
                       },
                       endValue, duration, target);
}

Tween Tweens::LocalRotate(Transform* target, Vector3 endEulerAngles, float duration) {
  if (!target) return {};
  Ptr<Transform> t(target);
  // Each angle is blended as a plain number, not by the shortest way: from 350 to 10, an eased
  // factor of 0.5 gives 180.
  return Make<Vector3>([t] { return t ? t->LocalEulerAngles() : Vector3(0); },
                       [t](Vector3 v) {
                         if (t) t->SetLocalEulerAngles(v);
                       },
                       endEulerAngles, duration, target);
}

Tween Tweens::AnchorPos(Component* target, Vector2 endValue, float duration) {
  // One tween drives both axes, so they share the ease and a single completion callback.
  return PropertyPair(target, "anchoredPosition.x", "anchoredPosition.y", endValue, duration);
}

Tween Tweens::SizeDelta(Component* target, Vector2 endValue, float duration) {
  return PropertyPair(target, "sizeDelta.x", "sizeDelta.y", endValue, duration);
}

Sequence Tweens::NewSequence() {
  auto core = detail::MakeSequenceCore();
  // Registered while still empty. Items must be added before the runner's next step, as an empty
  // sequence has zero duration and completes at once.
  AnimationSystem::Get().Tweens().Add(core);
  return Sequence(core);
}

int Tweens::Kill(Object* target, bool complete) {
  // With no animation system found there is nothing to stop, and the count is 0.
  AnimationSystem* system = AnimationSystem::Find();
  return system ? system->Tweens().Kill(target, complete) : 0;
}

}  // namespace engine
