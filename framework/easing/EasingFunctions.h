/*
 * Supplies the curve maths for tweens as stateless static functions, each shape paired with a
 * slope function whose name ends in D. A caller either calls a curve directly or picks one at run
 * time by passing an eEase value to one of the two lookups at the end. Shapes and slopes share one
 * signature, so both fit the same Function type. The order of declaration is not the order of
 * eEase: Linear stands first here but has the value 21, so a table indexed by the enum must follow
 * the enum.
 */
#pragma once
// Each easing shape as a function of (start, end, value) and its derivative.
// value runs 0..1 over the ease; only Linear and Spring clamp it, the
// elastic shapes hold start and end outside it, the rest extrapolate.
#include <functional>

#include "framework/easing/eEase.h"

class EasingFunctions {
 public:
  using Function = std::function<float(float start, float end, float value)>;

  // Differentiating a power of two brings in this factor: the slope of 2^(10v) is 10 * ln 2 *
  // 2^(10v), about 6.93 times the curve itself.
  static constexpr float NATURAL_LOG_OF_2 = 0.693147182f;

  // The three arguments are all floats, so a wrong order still compiles. end is the target and not
  // the distance: from 10 to 20, value 0.25 gives 12.5 and value 1.5 is held at 20.
  static float Linear(float start, float end, float value);
  static float Spring(float start, float end, float value);
  // In forms start slowly, Out forms end slowly and InOut forms do both, meeting halfway. From 0
  // to 100 at value 0.5 the quadratic three give 25, 75 and 50.
  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  // A higher power stays near start for longer: at value 0.5 an In ease from 0 to 100 has reached
  // 12.5 for cubic, 6.25 for quartic and 3.125 for quintic.
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  // Back shapes leave the range between start and end even while value is within 0..1, so a result
  // used as an index or an opacity needs its own clamp.
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);
  static float Step(float start, float end, float value);

  // Slopes are per unit of value, not per second. A straight ease from 10 to 20 has slope 10; run
  // over 2 seconds it moves at 10 / 2 = 5 per second.
  static float LinearD(float start, float end, float value);
  static float SpringD(float start, float end, float value);
  static float EaseInQuadD(float start, float end, float value);
  static float EaseOutQuadD(float start, float end, float value);
  static float EaseInOutQuadD(float start, float end, float value);
  static float EaseInCubicD(float start, float end, float value);
  static float EaseOutCubicD(float start, float end, float value);
  static float EaseInOutCubicD(float start, float end, float value);
  static float EaseInQuartD(float start, float end, float value);
  static float EaseOutQuartD(float start, float end, float value);
  static float EaseInOutQuartD(float start, float end, float value);
  static float EaseInQuintD(float start, float end, float value);
  static float EaseOutQuintD(float start, float end, float value);
  static float EaseInOutQuintD(float start, float end, float value);
  static float EaseInSineD(float start, float end, float value);
  static float EaseOutSineD(float start, float end, float value);
  static float EaseInOutSineD(float start, float end, float value);
  static float EaseInExpoD(float start, float end, float value);
  static float EaseOutExpoD(float start, float end, float value);
  static float EaseInOutExpoD(float start, float end, float value);
  // A quarter circle turns vertical at one end, so this slope grows without bound as value nears
  // 1, and that of the Out form as value nears 0.
  static float EaseInCircD(float start, float end, float value);
  static float EaseOutCircD(float start, float end, float value);
  static float EaseInOutCircD(float start, float end, float value);
  static float EaseInBounceD(float start, float end, float value);
  static float EaseOutBounceD(float start, float end, float value);
  static float EaseInOutBounceD(float start, float end, float value);
  static float EaseInBackD(float start, float end, float value);
  static float EaseOutBackD(float start, float end, float value);
  static float EaseInOutBackD(float start, float end, float value);
  static float EaseInElasticD(float start, float end, float value);
  static float EaseOutElasticD(float start, float end, float value);
  static float EaseInOutElasticD(float start, float end, float value);
  // d divided by the current frame's duration exactly at the step, else 0.
  static float StepD(float start, float end, float value);

  // A new callable for the shape; empty for a value outside the table.
  static Function GetEasingFunction(eEase easingFunction);
  // Takes the same key as the lookup above, so one eEase value yields a matching curve and slope.
  // Test a result before calling it when the key was cast from an integer, because calling an
  // empty std::function throws std::bad_function_call.
  static Function GetEasingFunctionDerivative(eEase easingFunction);
};
