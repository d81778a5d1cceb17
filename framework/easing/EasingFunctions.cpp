/*
 * Evaluates the easing shapes as formulas: each maps a progress value, 0 to 1, onto the range from
 * start to end, and a parallel set with the suffix D deals with slopes. GetEasingFunction and
 * GetEasingFunctionDerivative select one by eEase. Linear and Spring clamp value, the elastic
 * shapes and Step hold start or end outside 0 to 1, and the other shapes apply their formula to
 * whatever they get. No state is kept between calls; StepD alone reads the engine's frame time.
 */
#include "framework/easing/EasingFunctions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

// Single-precision pi, and transcendental functions evaluated in double and
// rounded once, so each step of a formula is one float rounding.
constexpr float PI = 3.14159274f;
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Sets how far the Back shapes overshoot: (s + 1) * v^3 - s * v^2 is lowest near v = 0.42, at
// about -0.1, a dip of a tenth of the range.
constexpr float kBackS = 1.70158f;
// Larger because the in-out form halves the dip: the full-size low is about -0.2, so each half
// again overshoots by about a tenth.
constexpr float kInOutBackS = kBackS * 1.525f;  // 2.5949095
// 10 * ln 2, the factor left by differentiating 2^(10 * v). kLn2x5 is half of it, for terms that
// carry a factor 0.5 or an exponent raised by 1.
constexpr float kLn2x10 = 6.931472f;
constexpr float kLn2x5 = 3.465736f;
constexpr float kElasticC4 = (2.0f * PI) / 3.0f;

}  // namespace

float EasingFunctions::Linear(float start, float end, float value) {
  value = Clamp01(value);
  return start + (end - start) * value;
}

// A damped sine added to the progress, times a factor that falls from 2.2 to 1. From 0 to 1 at
// value 0.5 this is about (0.157 + 0.5) * 1.6 = 1.051, so the result passes end before it settles
// there.
float EasingFunctions::Spring(float start, float end, float value) {
  // Needed for more than the range: above 1 the base 1 - value would be negative, and Pow with
  // exponent 2.2 would return NaN.
  value = Clamp01(value);
  value = (Sin(value * PI * (0.2f + 2.5f * value * value * value)) * Pow(1.0f - value, 2.2f) + value) *
          (1.0f + (1.2f * (1.0f - value)));
  return start + (end - start) * value;
}

float EasingFunctions::EaseInQuad(float start, float end, float value) {
  // From here end holds the distance from start, not the end value. Many functions below reuse the
  // parameter this way and add start back in the result; the distance may be negative, so start
  // may be larger than end.
  end -= start;
  return end * value * value + start;
}

float EasingFunctions::EaseOutQuad(float start, float end, float value) {
  end -= start;
  return -end * value * (value - 2) + start;
}

// Doubling value gives each half its own run from 0 to 1. 0.75 becomes 1.5, then 0.5 after the
// decrement, and -0.5 * (0.5 * -1.5 - 1) = 0.875 of the distance. Both branches give one half at
// 0.5, so there is no jump.
float EasingFunctions::EaseInOutQuad(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value + start;
  value--;
  return -end * 0.5f * (value * (value - 2) - 1) + start;
}

float EasingFunctions::EaseInCubic(float start, float end, float value) {
  end -= start;
  return end * value * value * value + start;
}

float EasingFunctions::EaseOutCubic(float start, float end, float value) {
  value--;
  end -= start;
  return end * (value * value * value + 1) + start;
}

float EasingFunctions::EaseInOutCubic(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value + start;
  // Subtracting 2 maps the second half from 1 to 2 onto -1 to 0: for an input of 0.75 value is now
  // -0.5 and the result 0.5 * (-0.125 + 2) = 0.9375 of the distance.
  value -= 2;
  return end * 0.5f * (value * value * value + 2) + start;
}

float EasingFunctions::EaseInQuart(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value + start;
}

float EasingFunctions::EaseOutQuart(float start, float end, float value) {
  value--;
  end -= start;
  // A fourth power loses the sign of the shifted value, hence -(v^4 - 1) here where the odd powers
  // use v^3 + 1 and v^5 + 1.
  return -end * (value * value * value * value - 1) + start;
}

float EasingFunctions::EaseInOutQuart(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value + start;
  value -= 2;
  return -end * 0.5f * (value * value * value * value - 2) + start;
}

float EasingFunctions::EaseInQuint(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value * value + start;
}

float EasingFunctions::EaseOutQuint(float start, float end, float value) {
  value--;
  end -= start;
  return end * (value * value * value * value * value + 1) + start;
}

float EasingFunctions::EaseInOutQuint(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value * value + start;
  value -= 2;
  return end * 0.5f * (value * value * value * value * value + 2) + start;
}

float EasingFunctions::EaseInSine(float start, float end, float value) {
  end -= start;
  return -end * Cos(value * (PI * 0.5f)) + end + start;
}

float EasingFunctions::EaseOutSine(float start, float end, float value) {
  end -= start;
  return end * Sin(value * (PI * 0.5f)) + start;
}

float EasingFunctions::EaseInOutSine(float start, float end, float value) {
  end -= start;
  return -end * 0.5f * (Cos(PI * value) - 1) + start;
}

// Reaches end exactly at 1 but is 2^-10 of the distance, about 0.001, away from start at 0.
// EaseOutExpo is the reverse: exact at 0, that much short of end at 1.
float EasingFunctions::EaseInExpo(float start, float end, float value) {
  end -= start;
  return end * Pow(2, 10 * (value - 1)) + start;
}

float EasingFunctions::EaseOutExpo(float start, float end, float value) {
  end -= start;
  return end * (-Pow(2, -10 * value) + 1) + start;
}

float EasingFunctions::EaseInOutExpo(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * Pow(2, 10 * (value - 1)) + start;
  value--;
  return end * 0.5f * (-Pow(2, -10 * value) + 2) + start;
}

// A quarter circle: 0.6 gives 1 - sqrt(0.64) = 0.2 of the distance. Beyond 1 the root is of a
// negative number and the result is NaN.
float EasingFunctions::EaseInCirc(float start, float end, float value) {
  end -= start;
  return -end * (Sqrt(1 - value * value) - 1) + start;
}

float EasingFunctions::EaseOutCirc(float start, float end, float value) {
  value--;
  end -= start;
  return end * Sqrt(1 - value * value) + start;
}

float EasingFunctions::EaseInOutCirc(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return -end * 0.5f * (Sqrt(1 - value * value) - 1) + start;
  value -= 2;
  return end * 0.5f * (Sqrt(1 - value * value) + 1) + start;
}

// The out bounce run backwards: at 0.5 EaseOutBounce gives 0.765625 of the distance, so this gives
// 0.234375. As end is already the distance, the inner call uses start 0, and start is added only
// once.
float EasingFunctions::EaseInBounce(float start, float end, float value) {
  end -= start;
  float d = 1.0f;
  return end - EaseOutBounce(0, end, d - value) + start;
}

// Four parabolas of the same steepness, 7.5625 = 2.75^2, so the first reaches end at 1/2.75. Each
// later arc is centred between its limits and lifted so that it meets end at both.
float EasingFunctions::EaseOutBounce(float start, float end, float value) {
  value /= 1.0f;
  end -= start;
  if (value < (1 / 2.75f)) return end * (7.5625f * value * value) + start;
  if (value < (2 / 2.75f)) {
    // 1.5/2.75 is the middle of the arc from 1/2.75 to 2/2.75. At its edges the shifted value is
    // 0.5/2.75 in size and 7.5625 times its square is 0.25, which with 0.75 makes 1.
    value -= (1.5f / 2.75f);
    return end * (7.5625f * value * value + 0.75f) + start;
  }
  // This bound is a double constant: the comparison runs in double.
  if (static_cast<double>(value) < (2.5 / 2.75)) {
    value -= (2.25f / 2.75f);
    return end * (7.5625f * value * value + 0.9375f) + start;
  }
  value -= (2.625f / 2.75f);
  return end * (7.5625f * value * value + 0.984375f) + start;
}

float EasingFunctions::EaseInOutBounce(float start, float end, float value) {
  end -= start;
  float d = 1.0f;
  // Each half runs at double speed and half height: 0.25 gives 0.5 * 0.234375, about 0.117, and
  // 0.75 gives 0.5 * 0.765625 + 0.5, about 0.883.
  if (value < d * 0.5f) return EaseInBounce(0, end, value * 2) * 0.5f + start;
  return EaseOutBounce(0, end, value * 2 - d) * 0.5f + end * 0.5f + start;
}

// Stays on the far side of start while value is between 0 and s / (s + 1), about 0.63: at 0.5 it
// is 0.25 * (1.35079 - 1.70158), about -0.088 of the distance. Callers must accept results outside
// start to end.
float EasingFunctions::EaseInBack(float start, float end, float value) {
  end -= start;
  value /= 1;
  float s = kBackS;
  return end * value * value * ((s + 1) * value - s) + start;
}

float EasingFunctions::EaseOutBack(float start, float end, float value) {
  float s = kBackS;
  end -= start;
  value = value - 1;
  return end * (value * value * ((s + 1) * value + s) + 1) + start;
}

float EasingFunctions::EaseInOutBack(float start, float end, float value) {
  float s = kInOutBackS;
  end -= start;
  value /= 0.5f;
  if (value < 1) return end * 0.5f * (value * value * ((s + 1) * value - s)) + start;
  value -= 2;
  return end * 0.5f * (value * value * ((s + 1) * value + s) + 2) + start;
}

float EasingFunctions::EaseInElastic(float start, float end, float value) {
  // The two tests pin the ends. At 0 the formula would still leave about -0.0005 of the distance;
  // at 1 it agrees with end.
  if (value <= 0) return start;
  if (value >= 1) return end;
  float d = end - start;
  // At 0.775 the angle is -3 * kElasticC4, a full turn, so the result crosses start there, as at
  // 0.475 and 0.175, where EasingAnimationCurve places its keys.
  return start - d * Pow(2, 10 * value - 10) * Sin((value * 10 - 10.75f) * kElasticC4);
}

float EasingFunctions::EaseOutElastic(float start, float end, float value) {
  if (value <= 0) return start;
  if (value >= 1) return end;
  float d = end - start;
  return start + d * (Pow(2, -10 * value) * Sin((value * 10 - 0.75f) * kElasticC4) + 1);
}

float EasingFunctions::EaseInOutElastic(float start, float end, float value) {
  if (value <= 0) return start;
  if (value >= 1) return end;
  float d = end - start;
  float u = value * 2;
  if (u < 1) return start - d * 0.5f * Pow(2, 10 * u - 10) * Sin((u * 10 - 10.75f) * kElasticC4);
  // The branches meet in the middle: u = 1 gives w = 0, a sine of -1 and 1 - 0.5 = 0.5 of the
  // distance.
  float w = u - 1;
  return start + d * (1 + 0.5f * Pow(2, -10 * w) * Sin((w * 10 - 0.75f) * kElasticC4));
}

float EasingFunctions::Step(float start, float end, float value) { return value < 0.5f ? start : end; }

// Derivatives.

float EasingFunctions::LinearD(float start, float end, float) { return end - start; }

float EasingFunctions::EaseInQuadD(float start, float end, float value) { return 2.0f * (end - start) * value; }

float EasingFunctions::EaseOutQuadD(float start, float end, float value) {
  end -= start;
  return -end * value - end * (value - 2);
}

float EasingFunctions::EaseInOutQuadD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * value;
  value--;
  return end * (1 - value);
}

float EasingFunctions::EaseInCubicD(float start, float end, float value) {
  return 3.0f * (end - start) * value * value;
}

float EasingFunctions::EaseOutCubicD(float start, float end, float value) {
  value--;
  end -= start;
  return 3.0f * end * value * value;
}

float EasingFunctions::EaseInOutCubicD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return (3.0f / 2.0f) * end * value * value;
  value -= 2;
  return (3.0f / 2.0f) * end * value * value;
}

float EasingFunctions::EaseInQuartD(float start, float end, float value) {
  return 4.0f * (end - start) * value * value * value;
}

float EasingFunctions::EaseOutQuartD(float start, float end, float value) {
  value--;
  end -= start;
  return -4.0f * end * value * value * value;
}

float EasingFunctions::EaseInOutQuartD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return 2.0f * end * value * value * value;
  value -= 2;
  return -2.0f * end * value * value * value;
}

float EasingFunctions::EaseInQuintD(float start, float end, float value) {
  return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunctions::EaseOutQuintD(float start, float end, float value) {
  value--;
  end -= start;
  return 5.0f * end * value * value * value * value;
}

float EasingFunctions::EaseInOutQuintD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return (5.0f / 2.0f) * end * value * value * value * value;
  value -= 2;
  return (5.0f / 2.0f) * end * value * value * value * value;
}

float EasingFunctions::EaseInSineD(float start, float end, float value) {
  return (end - start) * 0.5f * PI * Sin(0.5f * PI * value);
}

float EasingFunctions::EaseOutSineD(float start, float end, float value) {
  end -= start;
  return (PI * 0.5f) * end * Cos(value * (PI * 0.5f));
}

float EasingFunctions::EaseInOutSineD(float start, float end, float value) {
  end -= start;
  return end * 0.5f * PI * Sin(PI * value);
}

float EasingFunctions::EaseInExpoD(float start, float end, float value) {
  return kLn2x10 * (end - start) * Pow(2, 10 * (value - 1));
}

float EasingFunctions::EaseOutExpoD(float start, float end, float value) {
  end -= start;
  // 2^(1 - 10 * v) carries a factor 2, so kLn2x5 here amounts to the 10 * ln 2 of EaseInExpoD.
  return kLn2x5 * end * Pow(2, 1 - 10 * value);
}

float EasingFunctions::EaseInOutExpoD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return kLn2x5 * end * Pow(2, 10 * (value - 1));
  value--;
  return (kLn2x5 * end) / Pow(2, 10 * value);
}

float EasingFunctions::EaseInCircD(float start, float end, float value) {
  end -= start;
  // 0.6 gives 0.6 / 0.8 = 0.75 of the distance. At 1 the divisor is 0: the circle is upright there
  // and the result is infinite for a non-zero distance. EaseOutCircD has the same at 0.
  return end * value / Sqrt(1 - value * value);
}

float EasingFunctions::EaseOutCircD(float start, float end, float value) {
  value--;
  end -= start;
  return -end * value / Sqrt(1 - value * value);
}

float EasingFunctions::EaseInOutCircD(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * value / (2 * Sqrt(1 - value * value));
  value -= 2;
  return -end * value / (2 * Sqrt(1 - value * value));
}

float EasingFunctions::EaseInBounceD(float start, float end, float value) {
  end -= start;
  float d = 1.0f;
  // No minus sign: the reversed argument and the subtraction from end each flip the sign, and the
  // two cancel.
  return EaseOutBounceD(0, end, d - value);
}

float EasingFunctions::EaseOutBounceD(float start, float end, float value) {
  value /= 1.0f;
  end -= start;
  // Slope of 7.5625 * v^2. The lifts of the arcs drop out, but the shifts have to match those of
  // EaseOutBounce.
  if (value < (1 / 2.75f)) return 2.0f * end * 7.5625f * value;
  if (value < (2 / 2.75f)) {
    value -= (1.5f / 2.75f);
    return 2.0f * end * 7.5625f * value;
  }
  if (value < (2.5f / 2.75f)) {
    value -= (2.25f / 2.75f);
    return 2.0f * end * 7.5625f * value;
  }
  value -= (2.625f / 2.75f);
  return 2.0f * end * 7.5625f * value;
}

float EasingFunctions::EaseInOutBounceD(float start, float end, float value) {
  end -= start;
  float d = 1.0f;
  if (value < d * 0.5f) return EaseInBounceD(0, end, value * 2) * 0.5f;
  return EaseOutBounceD(0, end, value * 2 - d) * 0.5f;
}

float EasingFunctions::EaseInBackD(float start, float end, float value) {
  end -= start;
  // 8.10474 is 3 * (s + 1) and 3.40316 is 2 * s for s = 1.70158. They are written out, so a change
  // of kBackS does not reach this line.
  return 8.10474f * end * value * value - 3.40316f * end * value;
}

float EasingFunctions::EaseOutBackD(float start, float end, float value) {
  float s = kBackS;
  end -= start;
  value = value - 1;
  return end * ((s + 1) * value * value + 2 * value * ((s + 1) * value + s));
}

float EasingFunctions::EaseInOutBackD(float start, float end, float value) {
  float s = kInOutBackS;
  end -= start;
  value /= 0.5f;
  if (value < 1) return 0.5f * end * (s + 1) * value * value + end * value * ((s + 1) * value - s);
  value -= 2;
  return 0.5f * end * ((s + 1) * value * value + 2 * value * ((s + 1) * value + s));
}

float EasingFunctions::EaseInElasticD(float start, float end, float value) {
  return EaseOutElasticD(start, end, 1 - value);
}

float EasingFunctions::EaseOutElasticD(float start, float end, float value) {
  end -= start;
  float p = 0.3f;
  float s = 0.075f;
  // The angle of EaseOutElastic in another form: (10 * v - 0.75) * 2 * PI / 3 equals 2 * PI * (v -
  // 0.075) / 0.3. The ends are not pinned here; the formula runs on outside 0 to 1.
  float a = 2 * PI * (value - s) / p;
  return (end * PI * Pow(2, 1 - 10 * value) * Cos(a)) / p - kLn2x5 * end * Pow(2, 1 - 10 * value) * Sin(a);
}

float EasingFunctions::EaseInOutElasticD(float start, float end, float value) {
  end -= start;
  float p = 0.3f;
  float s = 0.075f;
  float w = value - 1;
  if (value < 1) {
    return -kLn2x5 * end * Pow(2, 10 * w) * Sin(2 * PI * (w - 2) / p) -
           end * PI * Pow(2, 10 * w) * Cos(2 * PI * (w - s) / p) / p;
  }
  return end * PI * Cos(2 * PI * (w - s) / p) / (p * Pow(2, 10 * w)) -
         kLn2x5 * end * Sin(2 * PI * (w - s) / p) / Pow(2, 10 * w);
}

float EasingFunctions::SpringD(float start, float end, float value) {
  value = Clamp01(value);
  end -= start;
  float w = 1 - value;
  float a = 2.5f * value * value * value + 0.2f;
  // The angle Spring passes to Sin. Its own slope is PI * a + 7.5 * PI * value^3, and 7.5 * PI is
  // the 23.561945 below.
  float theta = PI * value * a;
  return end * (1.2f * w + 1) *
             (-2.2f * Pow(w, 1.2f) * Sin(theta) +
              Pow(w, 2.2f) * Cos(theta) * (23.561945f * value * value * value + PI * a) + 1) -
         6 * end * (value / 5 + Pow(w, 2.2f) * Sin(theta));
}

float EasingFunctions::StepD(float start, float end, float value) {
  if (value != 0.5f) return 0;
  // Treats the jump as spread over one frame: a distance of 1 with a frame time of 0.02 gives 50.
  // The result therefore depends on the frame in which it is asked for.
  return (end - start) / engine::Time::DeltaTime();
}

// An unknown value yields an empty Function, which a caller has to test before the call;
// EaseToAnimationCurveBruteForce turns it into a NullReferenceException.
EasingFunctions::Function EasingFunctions::GetEasingFunction(eEase easingFunction) {
  switch (easingFunction) {
    case eEase::EaseInQuad: return Function(&EaseInQuad);
    case eEase::EaseOutQuad: return Function(&EaseOutQuad);
    case eEase::EaseInOutQuad: return Function(&EaseInOutQuad);
    case eEase::EaseInCubic: return Function(&EaseInCubic);
    case eEase::EaseOutCubic: return Function(&EaseOutCubic);
    case eEase::EaseInOutCubic: return Function(&EaseInOutCubic);
    case eEase::EaseInQuart: return Function(&EaseInQuart);
    case eEase::EaseOutQuart: return Function(&EaseOutQuart);
    case eEase::EaseInOutQuart: return Function(&EaseInOutQuart);
    case eEase::EaseInQuint: return Function(&EaseInQuint);
    case eEase::EaseOutQuint: return Function(&EaseOutQuint);
    case eEase::EaseInOutQuint: return Function(&EaseInOutQuint);
    case eEase::EaseInSine: return Function(&EaseInSine);
    case eEase::EaseOutSine: return Function(&EaseOutSine);
    case eEase::EaseInOutSine: return Function(&EaseInOutSine);
    case eEase::EaseInExpo: return Function(&EaseInExpo);
    case eEase::EaseOutExpo: return Function(&EaseOutExpo);
    case eEase::EaseInOutExpo: return Function(&EaseInOutExpo);
    case eEase::EaseInCirc: return Function(&EaseInCirc);
    case eEase::EaseOutCirc: return Function(&EaseOutCirc);
    case eEase::EaseInOutCirc: return Function(&EaseInOutCirc);
    case eEase::Linear: return Function(&Linear);
    case eEase::Spring: return Function(&Spring);
    case eEase::EaseInBounce: return Function(&EaseInBounce);
    case eEase::EaseOutBounce: return Function(&EaseOutBounce);
    case eEase::EaseInOutBounce: return Function(&EaseInOutBounce);
    case eEase::EaseInBack: return Function(&EaseInBack);
    case eEase::EaseOutBack: return Function(&EaseOutBack);
    case eEase::EaseInOutBack: return Function(&EaseInOutBack);
    case eEase::EaseInElastic: return Function(&EaseInElastic);
    case eEase::EaseOutElastic: return Function(&EaseOutElastic);
    case eEase::EaseInOutElastic: return Function(&EaseInOutElastic);
    case eEase::Step: return Function(&Step);
  }
  return {};
}

// Lists the same shapes as GetEasingFunction; a new shape needs an entry in both. An unknown value
// again yields an empty Function.
EasingFunctions::Function EasingFunctions::GetEasingFunctionDerivative(eEase easingFunction) {
  switch (easingFunction) {
    case eEase::EaseInQuad: return Function(&EaseInQuadD);
    case eEase::EaseOutQuad: return Function(&EaseOutQuadD);
    case eEase::EaseInOutQuad: return Function(&EaseInOutQuadD);
    case eEase::EaseInCubic: return Function(&EaseInCubicD);
    case eEase::EaseOutCubic: return Function(&EaseOutCubicD);
    case eEase::EaseInOutCubic: return Function(&EaseInOutCubicD);
    case eEase::EaseInQuart: return Function(&EaseInQuartD);
    case eEase::EaseOutQuart: return Function(&EaseOutQuartD);
    case eEase::EaseInOutQuart: return Function(&EaseInOutQuartD);
    case eEase::EaseInQuint: return Function(&EaseInQuintD);
    case eEase::EaseOutQuint: return Function(&EaseOutQuintD);
    case eEase::EaseInOutQuint: return Function(&EaseInOutQuintD);
    case eEase::EaseInSine: return Function(&EaseInSineD);
    case eEase::EaseOutSine: return Function(&EaseOutSineD);
    case eEase::EaseInOutSine: return Function(&EaseInOutSineD);
    case eEase::EaseInExpo: return Function(&EaseInExpoD);
    case eEase::EaseOutExpo: return Function(&EaseOutExpoD);
    case eEase::EaseInOutExpo: return Function(&EaseInOutExpoD);
    case eEase::EaseInCirc: return Function(&EaseInCircD);
    case eEase::EaseOutCirc: return Function(&EaseOutCircD);
    case eEase::EaseInOutCirc: return Function(&EaseInOutCircD);
    case eEase::Linear: return Function(&LinearD);
    case eEase::Spring: return Function(&SpringD);
    case eEase::EaseInBounce: return Function(&EaseInBounceD);
    case eEase::EaseOutBounce: return Function(&EaseOutBounceD);
    case eEase::EaseInOutBounce: return Function(&EaseInOutBounceD);
    case eEase::EaseInBack: return Function(&EaseInBackD);
    case eEase::EaseOutBack: return Function(&EaseOutBackD);
    case eEase::EaseInOutBack: return Function(&EaseInOutBackD);
    case eEase::EaseInElastic: return Function(&EaseInElasticD);
    case eEase::EaseOutElastic: return Function(&EaseOutElasticD);
    case eEase::EaseInOutElastic: return Function(&EaseInOutElasticD);
    case eEase::Step: return Function(&StepD);
  }
  return {};
}
