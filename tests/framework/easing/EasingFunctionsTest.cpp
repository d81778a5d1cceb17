/*
 * Compares the easing functions and their derivatives with a table of numbers at five points each.
 * A shape is looked up through the enum, once for its function and once for its derivative, and
 * both are called with start 2 and end 5, so that a mix-up of offset and span would show. Further
 * tests pin what happens outside 0..1 and for enum values that have no function. The derivative of
 * Step depends on the frame time and therefore gets a fixture with a controlled clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/easing/EasingFunctions.h"
#include "tests/support/TestRuntime.h"

namespace {

// Expected where a circular shape turns vertical, such as the derivative of EaseInCirc at 1.
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row per shape, with entry i of both arrays belonging to kV[i]. For EaseInQuad at 0.3 the
// value is 2 + 3 * 0.09 = 2.27 and the derivative 2 * 3 * 0.3 = 1.8. The exponential rows do not
// start or end exactly on 2 and 5: EaseInExpo at 0 is 2 + 3 / 1024, and a snap to the ends would
// break the row.
struct EaseCase {
  eEase ease;
  float value[5];       // at v = 0, 0.3, 0.5, 0.85, 1 (start 2, end 5)
  float derivative[5];  // the derivative at the same points
};

// 0.5 is where the in-out shapes change halves, so it fixes which side answers there; for Step it
// shows that the jump has already happened. 0 and 1 test the ends, and 0.3 and 0.85 lie inside the
// two halves.
constexpr float kV[5] = {0, 0.3f, 0.5f, 0.85f, 1};

// Expected values worked out independently in double precision from the formulas.
const EaseCase kCases[] = {
    {eEase::EaseInQuad, {2, 2.27, 2.75, 4.1675, 5}, {0, 1.8, 3, 5.1, 6}},
    {eEase::EaseOutQuad, {2, 3.53, 4.25, 4.9325, 5}, {6, 4.2, 3, 0.9, 0}},
    {eEase::EaseInOutQuad, {2, 2.54, 3.5, 4.865, 5}, {0, 1.8, 3, 0.9, 0}},
    {eEase::EaseInCubic, {2, 2.081, 2.375, 3.842375, 5}, {0, 0.81, 2.25, 6.5025, 9}},
    {eEase::EaseOutCubic, {2, 3.971, 4.625, 4.989875, 5}, {9, 4.41, 2.25, 0.2025, 0}},
    {eEase::EaseInOutCubic, {2, 2.324, 3.5, 4.9595, 5}, {0, 1.62, 4.5, 0.405, 0}},
    {eEase::EaseInQuart, {2, 2.0243, 2.1875, 3.56601875, 5}, {0, 0.324, 1.5, 7.3695, 12}},
    {eEase::EaseOutQuart, {2, 4.2797, 4.8125, 4.99848125, 5}, {12, 4.116, 1.5, 0.0405, -0}},
    {eEase::EaseInOutQuart, {2, 2.1944, 3.5, 4.98785, 5}, {0, 1.296, 6, 0.162, -0}},
    {eEase::EaseInQuint, {2, 2.00729, 2.09375, 3.33111594, 5}, {0, 0.1215, 0.9375, 7.83009375, 15}},
    {eEase::EaseOutQuint, {2, 4.49579, 4.90625, 4.99977219, 5}, {15, 3.6015, 0.9375, 0.00759375, 0}},
    {eEase::EaseInOutQuint, {2, 2.11664, 3.5, 4.996355, 5}, {0, 0.972, 7.5, 0.06075, 0}},
    {eEase::EaseInSine, {2, 2.32698043, 2.87867966, 4.29966391, 5}, {0, 2.13937983, 3.3321622, 4.5821853, 4.71238898}},
    {eEase::EaseOutSine, {2, 3.3619715, 4.12132034, 4.91710976, 5}, {4.71238898, 4.19876933, 3.3321622, 1.10008536, 2.88550604e-16}},
    {eEase::EaseInOutSine, {2, 2.61832212, 3.5, 4.83650979, 5}, {0, 3.81240277, 4.71238898, 2.13937983, 5.77101208e-16}},
    {eEase::EaseInExpo, {2.00292969, 2.0234375, 2.09375, 3.06066017, 5}, {0.0203070469, 0.162456375, 0.6498255, 7.35193628, 20.794416}},
    {eEase::EaseOutExpo, {2, 4.625, 4.90625, 4.99171359, 4.99707031}, {20.794416, 2.599302, 0.6498255, 0.0574370022, 0.0203070469}},
    {eEase::EaseInOutExpo, {2.00146484, 2.09375, 3.5, 4.98828125, 4.99853516}, {0.0101535234, 0.6498255, 10.397208, 0.0812281875, 0.0101535234}},
    {eEase::EaseInCirc, {2, 2.1381824, 2.40192379, 3.41965194, 5}, {0, 0.943456353, 1.73205081, 4.84070578, kInf}},
    {eEase::EaseOutCirc, {2, 4.14242853, 4.59807621, 4.96605799, 5}, {kInf, 2.94058818, 1.73205081, 0.455149564, -0}},
    {eEase::EaseInOutCirc, {2, 2.3, 3.5, 4.9309088, 5}, {0, 1.125, kInf, 0.471728177, -0}},
    {eEase::Linear, {2, 2.9, 3.5, 4.55, 5}, {3, 3, 3, 3, 3}},
    {eEase::Spring, {2, 4.2842597, 5.15304741, 4.95466685, 5}, {10.7469023, 4.01803346, 0.160894893, 1.46802276, -0.6}},
    {eEase::EaseInBounce, {2, 2.208125, 2.703125, 4.48953125, 5}, {2.0625, 7.0125, -2.0625, 6.80625, 0}},
    {eEase::EaseOutBounce, {2, 4.041875, 4.296875, 4.83546875, 5}, {0, 13.6125, -2.0625, 1.44375, 2.0625}},
    {eEase::EaseInOutBounce, {2, 2.135, 3.5, 4.8959375, 5}, {1.03125, -3.3, 0, 3.50625, 1.03125}},
    {eEase::EaseInBack, {2, 1.75940138, 1.7369075, 3.2891488, 5}, {0, -0.8745642, 0.973815, 8.88896595, 14.10474}},
    {eEase::EaseOutBack, {2, 4.72139678, 5.2630925, 5.08750315, 5}, {14.10474, 4.7673318, 0.973815, -0.98435205, 0}},
    {eEase::EaseInOutBack, {2, 1.76349955, 3.5, 5.20471895, 5}, {0, 1.15291629, 8.39236425, -0.879480202, 0}},
    {eEase::EaseInElastic, {2, 1.98828125, 1.953125, 0.939339828, 5}, {0.0429851301, 0.343881041, -2.02534965, -7.35193609, 20.7944155}},
    {eEase::EaseOutElastic, {2, 4.625, 5.046875, 4.9958568, 5}, {20.7944155, 2.59930193, -2.02534965, -0.121580308, 0.0429851301}},
    {eEase::EaseInOutElastic, {2, 1.953125, 3.5, 5.00585938, 5}, {0.0265693266, 0.212554613, -0.568835764, 3.18348171, 10.3972077}},
    {eEase::Step, {2, 2, 5, 5, 5}, {0, 0, 0, 0, 0}},
};

void ExpectClose(float actual, float expected, const char* what, eEase ease, float v) {
  // An infinite expected value would make the tolerance below infinite too, and any finite result
  // would pass. Exact comparison also checks the sign.
  if (std::isinf(expected)) {
    EXPECT_EQ(actual, expected) << what << " " << engine::EnumName(ease) << " at " << v;
    return;
  }
  // The allowance has a fixed and a relative part: near 0 it is 2e-5, enough for float rounding
  // around values such as 2.9e-16, and at 20.79 it grows to about 4.4e-4.
  EXPECT_NEAR(actual, expected, 2e-5f + 2e-5f * std::fabs(expected)) << what << " " << engine::EnumName(ease) << " at " << v;
}

TEST(EasingFunctions, EveryShapeAndDerivativeFollowsItsFormulaAtStartMiddleAndEnd) {
  // Raising kEaseCount for a new shape without adding a row fails here, before the loop.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(kEaseCount));
  for (const EaseCase& c : kCases) {
    EasingFunctions::Function f = EasingFunctions::GetEasingFunction(c.ease);
    EasingFunctions::Function d = EasingFunctions::GetEasingFunctionDerivative(c.ease);
    ASSERT_TRUE(f && d) << engine::EnumName(c.ease);
    for (int i = 0; i < 5; ++i) {
      ExpectClose(f(2, 5, kV[i]), c.value[i], "value", c.ease, kV[i]);
      // StepD needs a frame time, so the zeros in the Step row are placeholders that are not
      // compared.
      if (c.ease != eEase::Step) ExpectClose(d(2, 5, kV[i]), c.derivative[i], "derivative", c.ease, kV[i]);
    }
  }
}

TEST(EasingFunctions, ClampingAndEndRulesOfTheShapes) {
  // The polynomial is simply continued: 2 * 2 = 4, where a clamped shape would stop at 1.
  EXPECT_FLOAT_EQ(EasingFunctions::EaseInQuad(0, 1, 2), 4) << "extrapolates";
  EXPECT_FLOAT_EQ(EasingFunctions::Linear(0, 1, 2), 1) << "clamped";
  EXPECT_FLOAT_EQ(EasingFunctions::Spring(0, 1, -1), 0) << "clamped";
  // The threshold itself belongs to the upper side.
  EXPECT_FLOAT_EQ(EasingFunctions::Step(0, 1, 0.5f), 1);
  EXPECT_FLOAT_EQ(EasingFunctions::Step(0, 1, 0.4999f), 0);
  EXPECT_FLOAT_EQ(EasingFunctions::EaseInElastic(2, 5, 0), 2);
  EXPECT_FLOAT_EQ(EasingFunctions::EaseInElastic(2, 5, 1), 5);
  EXPECT_FLOAT_EQ(EasingFunctions::EaseInElastic(2, 5, -3), 2) << "elastic shapes hold their ends";
  EXPECT_FLOAT_EQ(EasingFunctions::EaseOutElastic(2, 5, 7), 5);
  EXPECT_FLOAT_EQ(EasingFunctions::EaseInOutElastic(2, 5, 0.5f), 3.5f);
  EXPECT_FLOAT_EQ(EasingFunctions::EaseOutBounce(0, 1, 1), 1);
  // Elastic shapes overshoot their ends. Over a span of 10 the swing has to stay below 2 on either
  // side, checked at 1001 points.
  for (int i = 0; i <= 1000; ++i) {
    float y = EasingFunctions::EaseInOutElastic(10, 20, i / 1000.0f);
    ASSERT_GT(y, 8.0f);
    ASSERT_LT(y, 22.0f);
  }
}

TEST(EasingFunctions, ValuesOutsideTheTableHaveNoFunction) {
  // The numbers just before the first shape and just after the last give an empty function object
  // and no exception, so callers have to test the result before calling it.
  for (int v : {-1, kEaseCount}) {
    EXPECT_FALSE(EasingFunctions::GetEasingFunction(static_cast<eEase>(v)));
    EXPECT_FALSE(EasingFunctions::GetEasingFunctionDerivative(static_cast<eEase>(v)));
  }
}

// Gives StepD a running clock whose frame time the test chooses.
class StepDerivative : public tw::test::RuntimeTest {};

TEST_F(StepDerivative, IsTheJumpOverTheFrameTimeExactlyAtTheStep) {
  SetFrameDelta(0.25f);
  // One frame has to pass with the new delta before it is read. The jump of 3 over 0.25 s is then
  // 12.
  Step();
  EXPECT_FLOAT_EQ(EasingFunctions::StepD(2, 5, 0.5f), 12.0f);
  // Only the exact threshold yields the jump; a point slightly below it has slope 0.
  EXPECT_FLOAT_EQ(EasingFunctions::StepD(2, 5, 0.49f), 0);
  EXPECT_FLOAT_EQ(EasingFunctions::StepD(2, 5, 1), 0);
}

}  // namespace
