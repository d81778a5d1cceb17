#pragma once
// Easing shapes as cubic Bezier control-point strips in the unit square, and
// their conversion to weighted-key animation curves.
//
// A strip has N = 4 + 3k points; segment s runs through points 3s .. 3s+3,
// so consecutive segments share their end points.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "framework/easing/eEase.h"

class EasingAnimationCurve {
 public:
  using Strip = std::vector<engine::Vector2>;

  // Strip checks raise argument errors while this is set (always).
  static inline bool s_ThrowException = true;

  static const Strip EaseInQuad;
  static const Strip EaseOutQuad;
  static const Strip EaseInOutQuad;
  static const Strip EaseInCubic;
  static const Strip EaseOutCubic;
  static const Strip EaseInOutCubic;
  static const Strip EaseInQuart;
  static const Strip EaseOutQuart;
  static const Strip EaseInOutQuart;
  static const Strip EaseInQuint;
  static const Strip EaseOutQuint;
  static const Strip EaseInOutQuint;
  static const Strip EaseInSine;
  static const Strip EaseOutSine;
  static const Strip EaseInOutSine;
  static const Strip EaseInExpo;
  static const Strip EaseOutExpo;
  static const Strip EaseInOutExpo;
  static const Strip EaseInCirc;
  static const Strip EaseOutCirc;
  static const Strip EaseInOutCirc;
  static const Strip Spring;
  static const Strip EaseInBounce;
  static const Strip EaseOutBounce;
  static const Strip EaseInOutBounce;
  static const Strip EaseInBack;
  static const Strip EaseOutBack;
  static const Strip EaseInOutBack;
  static const Strip EaseInElastic;
  static const Strip EaseOutElastic;
  static const Strip EaseInOutElastic;

  // A new curve for the shape; an argument error for a value outside the table.
  static std::shared_ptr<engine::AnimationCurve> EaseToAnimationCurve(eEase ease);
  static std::shared_ptr<engine::AnimationCurve> BezierToAnimationCurve(const Strip& strip);
  // Replaces the keys of outCurve (of a new curve when it is none) and returns it.
  static std::shared_ptr<engine::AnimationCurve> BezierToAnimationCurve(std::shared_ptr<engine::AnimationCurve> outCurve,
                                                                        const Strip& strip);
  // A new step curve on every call: 0 until 0.5, then 1.
  static std::shared_ptr<engine::AnimationCurve> StepAnimationCurve();
  // A curve sampled from the easing function at segements evenly spaced keys.
  static std::shared_ptr<engine::AnimationCurve> EaseToAnimationCurveBruteForce(eEase ease, int segements);

  static float Tangent(engine::Vector2 from, engine::Vector2 to);
  static float Weight(engine::Vector2 from, engine::Vector2 to, float length);
};
