#pragma once
// Making tweens. Every tween runs in the current runtime's animate phase.
//
// Property tweens reach a component's animatable floats by name (the names of
// the type registry: "alpha", "color.a", "anchoredPosition.x", ...); they stop
// when the component is destroyed. A missing property is logged and gives an
// empty handle.
#include <functional>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class Component;
class Transform;

class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                  float duration);

  // A registered float property of target by name.
  static Tween Property(Object* target, std::string_view property, float endValue, float duration);
  // "alpha" of a group, else "color.a" of a graphic.
  static Tween Fade(Component* target, float endAlpha, float duration);
  static Tween Move(Transform* target, Vector3 endValue, float duration);       // world position
  static Tween LocalMove(Transform* target, Vector3 endValue, float duration);  // local position
  static Tween Scale(Transform* target, Vector3 endValue, float duration);      // local scale
  static Tween LocalRotate(Transform* target, Vector3 endEulerAngles, float duration);
  // "anchoredPosition.x/y" and "sizeDelta.x/y" of a rect transform.
  static Tween AnchorPos(Component* target, Vector2 endValue, float duration);
  static Tween SizeDelta(Component* target, Vector2 endValue, float duration);

  static Sequence NewSequence();

  // Kills every running tween whose target is target; returns how many.
  static int Kill(Object* target, bool complete = false);
};

}  // namespace engine
