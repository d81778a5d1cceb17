/*
 * Covers the path from an easing shape to a curve that can be evaluated. A strip of Bezier points
 * (a start point, then two handles and an end point per segment) becomes weighted keyframes, and
 * the curve is then compared with the strip, with the Bezier formula and with the easing function.
 * The table of ready curves is shared static state that has to be initialized before lookups
 * succeed. The remaining tests cover the spline, the fitter that turns samples back into a strip,
 * and the single-handle curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "framework/easing/CatmullRomSpline.h"
#include "framework/easing/CubicBezierFitter.h"
#include "framework/easing/CurveMaker_.h"
#include "framework/easing/EaseCurve.h"
#include "framework/easing/EasingAnimationCurve.h"
#include "framework/easing/EasingFunctions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::WeightedMode;

// The cubic Bezier formula written out, so that curves and fitted strips are judged by something
// independent of the code under test. At u = 0 it gives a, at u = 1 it gives d.
Vector2 BezierPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float u) {
  float r = 1 - u;
  return a * (r * r * r) + b * (3 * r * r * u) + c * (3 * r * u * u) + d * (u * u * u);
}

// Returns the conversion's error message, or an empty string when the strip is accepted.
// Exceptions of other types pass through and fail the test.
std::string ErrorOf(const EasingAnimationCurve::Strip& strip) {
  try {
    EasingAnimationCurve::BezierToAnimationCurve(strip);
  } catch (const engine::ArgumentException& e) {
    return e.what();
  }
  return "";
}

TEST(EasingAnimationCurve, StripLengthsAreChecked) {
  Vector2 p{0, 0};
  EXPECT_EQ(ErrorOf({p, p, p}), "The number of control point strips should more than 4!");
  // Five points leave a remainder, (5 - 4) % 3 = 1. Valid lengths are 4, 7, 10 and so on, one more
  // segment each time.
  EXPECT_EQ(ErrorOf({p, p, p, p, p}), "The number of control point strips N should be (N-4)%3==0");
  // Three keys mean two segments, hence a strip of seven points.
  EXPECT_EQ(EasingAnimationCurve::BezierToAnimationCurve(EasingAnimationCurve::EaseInOutQuad)->Length(), 3);

  auto kept = std::make_shared<engine::AnimationCurve>();
  kept->AddKey(0.5f, 7);
  // The length has to be checked before the target curve is touched, or its one key would be lost.
  EXPECT_THROW(EasingAnimationCurve::BezierToAnimationCurve(kept, {p, p, p, p, p}), engine::ArgumentException);
  EXPECT_EQ(kept->Length(), 1) << "a failed conversion changes no curve";
  auto same = EasingAnimationCurve::BezierToAnimationCurve(kept, EasingAnimationCurve::EaseInQuad);
  EXPECT_EQ(same, kept) << "the given curve gets the keys";
  // The old key at 0.5 is gone: a one-segment strip leaves just its two end keys.
  EXPECT_EQ(kept->Length(), 2);
}

TEST(EasingAnimationCurve, LinearStepAndUndefinedShapes) {
  auto linear = EasingAnimationCurve::EaseToAnimationCurve(eEase::Linear);
  ASSERT_EQ(linear->Length(), 2);
  EXPECT_EQ((*linear)[0], engine::Keyframe(0, 0, 1, 1));
  EXPECT_EQ((*linear)[1], engine::Keyframe(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(linear->Evaluate(0.3f), 0.3f);

  auto step = EasingAnimationCurve::EaseToAnimationCurve(eEase::Step);
  ASSERT_EQ(step->Length(), 4);
  EXPECT_EQ((*step)[1].time, 0.5f);
  EXPECT_EQ((*step)[1].value, 0);
  // Two keys share the time 0.5, which makes the jump vertical. Evaluating exactly at 0.5 gives
  // the later key's value.
  EXPECT_EQ((*step)[2].time, 0.5f);
  EXPECT_EQ((*step)[2].value, 1);
  EXPECT_FLOAT_EQ(step->Evaluate(0.49f), 0);
  EXPECT_FLOAT_EQ(step->Evaluate(0.5f), 1);
  EXPECT_NE(EasingAnimationCurve::StepAnimationCurve(), EasingAnimationCurve::StepAnimationCurve()) << "new each read";

  try {
    // 33 equals kEaseCount, the first number past the last shape.
    EasingAnimationCurve::EaseToAnimationCurve(static_cast<eEase>(33));
    ADD_FAILURE() << "no error";
  } catch (const engine::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Undefined Easing Function: 33");
  }
}

TEST(EaseCurve, TableIsEmptyUntilInitializedThenHoldsOneCurvePerShape) {
  // The table is static and may have been filled by another test, so it is emptied first to make
  // the null result below meaningful.
  EaseCurve::Curves.clear();
  EXPECT_EQ(EaseCurve::Get(eEase::EaseInQuad), nullptr);
  EaseCurve::Initialize();
  ASSERT_EQ(EaseCurve::Curves.size(), static_cast<size_t>(kEaseCount));
  EXPECT_EQ(EaseCurve::Get(static_cast<eEase>(-1)), nullptr);
  EXPECT_EQ(EaseCurve::Get(static_cast<eEase>(33)), nullptr);
  EXPECT_EQ(EaseCurve::InOutSine(), EaseCurve::Get(eEase::EaseInOutSine));
  EXPECT_EQ(EaseCurve::InExpo(), EaseCurve::Get(eEase::EaseInExpo));
  EXPECT_EQ(EaseCurve::OutExpo(), EaseCurve::Get(eEase::EaseOutExpo));

  auto quad = EaseCurve::Get(eEase::EaseInQuad);
  ASSERT_EQ(quad->Length(), 2);
  const engine::Keyframe& a = (*quad)[0];
  const engine::Keyframe& b = (*quad)[1];
  EXPECT_EQ(a.time, 0);
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(a.outTangent, 0);
  EXPECT_NEAR(a.outWeight, 0.333333f, 1e-6f);
  EXPECT_EQ(a.weightedMode, WeightedMode::Both);
  EXPECT_EQ(a.inTangent, 0) << "the first key's in side keeps the defaults";
  EXPECT_EQ(b.time, 1);
  EXPECT_EQ(b.value, 1);
  // The last handle is at (2/3, 1/3), so the slope into (1, 1) is (2/3) / (1/3) = 2. With both
  // weights at a third the segment is exactly t * t, hence 0.25 at 0.5.
  EXPECT_NEAR(b.inTangent, 2.0f, 1e-5f);
  EXPECT_NEAR(b.inWeight, 0.333333f, 1e-6f);
  EXPECT_NEAR(quad->Evaluate(0.5f), 0.25f, 1e-5f);
}

// The curve of a strip passes through the Bezier segments its keys describe
// (the next test checks that the keys hold the strip's points).
TEST(EasingAnimationCurve, CurvesTraceTheBezierSegmentsOfTheirStrips) {
  for (int e = 0; e < kEaseCount; ++e) {
    auto ease = static_cast<eEase>(e);
    // These two are built from plain keys and not from strips; the two keys of Step at 0.5 would
    // also give a segment of zero length.
    if (ease == eEase::Linear || ease == eEase::Step) continue;
    auto curve = EasingAnimationCurve::EaseToAnimationCurve(ease);
    ASSERT_GE(curve->Length(), 2);
    for (int s = 0; s + 1 < curve->Length(); ++s) {
      const auto& k0 = (*curve)[s];
      const auto& k1 = (*curve)[s + 1];
      float len = k1.time - k0.time;
      Vector2 a{k0.time, k0.value}, d{k1.time, k1.value};
      // Rebuilds the handles from the keys. A weight is the handle's share of the time between the
      // keys, and the tangent is its slope, so the handle's height is tangent * weight * len.
      Vector2 b{k0.time + k0.outWeight * len, k0.value + k0.outTangent * k0.outWeight * len};
      Vector2 c{k1.time - k1.inWeight * len, k1.value - k1.inTangent * k1.inWeight * len};
      for (float u : {0.1f, 0.35f, 0.5f, 0.8f}) {
        // Evaluate takes a time, not the Bezier parameter u, so the point's x goes in and its y is
        // the expected result.
        Vector2 p = BezierPoint(a, b, c, d, u);
        EXPECT_NEAR(curve->Evaluate(p.x), p.y, 2e-4f) << engine::EnumName(ease) << " segment " << s << " u " << u;
      }
    }
  }
}

TEST(EasingAnimationCurve, KeysHoldTheStripsEndPointsTangentsAndWeights) {
  const auto& strip = EasingAnimationCurve::EaseOutBack;
  auto curve = EasingAnimationCurve::BezierToAnimationCurve(strip);
  const auto& k0 = (*curve)[0];
  const auto& k1 = (*curve)[1];
  EXPECT_FLOAT_EQ(k0.outTangent, 1.567193f / 0.333333f);
  EXPECT_FLOAT_EQ(k0.outWeight, 0.333333f);
  // The second handle is level with the end point, so the incoming tangent is 0 / 0.333333 = 0.
  EXPECT_FLOAT_EQ(k1.inTangent, (1 - 1.0f) / (1 - 0.666667f));
  EXPECT_FLOAT_EQ(k1.inWeight, 1 - 0.666667f);

  const auto& elastic = EasingAnimationCurve::EaseInElastic;
  auto ec = EasingAnimationCurve::BezierToAnimationCurve(elastic);
  ASSERT_EQ(ec->Length(), 5);
  for (int s = 0; s < 4; ++s) {
    // Neighbouring segments share an end point, so segment s starts at index 3 * s. Four segments
    // use 13 points and give five keys.
    Vector2 a = elastic[3 * s], b = elastic[3 * s + 1], c = elastic[3 * s + 2], e = elastic[3 * s + 3];
    EXPECT_FLOAT_EQ((*ec)[s + 1].time, e.x);
    EXPECT_FLOAT_EQ((*ec)[s + 1].value, e.y);
    EXPECT_FLOAT_EQ((*ec)[s].outWeight, (b.x - a.x) / (e.x - a.x));
    EXPECT_FLOAT_EQ((*ec)[s + 1].inWeight, (e.x - c.x) / (e.x - a.x));
    EXPECT_FLOAT_EQ((*ec)[s + 1].inTangent, EasingAnimationCurve::Tangent(c, e));
  }
}

// The ready-made curves stand for their easing functions.
TEST(EasingAnimationCurve, CurvesFollowTheirEasingFunctions) {
  const eEase close[] = {eEase::EaseInQuad,   eEase::EaseOutQuad,   eEase::EaseInOutQuad, eEase::EaseInCubic,
                         eEase::EaseOutCubic,  eEase::EaseInOutCubic, eEase::EaseInQuart,  eEase::EaseOutQuart,
                         eEase::EaseInSine,    eEase::EaseOutSine,    eEase::EaseInOutSine, eEase::EaseInCirc,
                         eEase::EaseInBack,    eEase::EaseOutBack,    eEase::EaseInBounce,  eEase::EaseOutBounce,
                         eEase::EaseInOutBack, eEase::Linear};
  // The strips only approximate their functions, which is why the bound is 0.02 here and far
  // tighter when a curve is compared with its own strip. Shapes missing from the list are not held
  // to this bound.
  for (eEase ease : close) {
    auto curve = EasingAnimationCurve::EaseToAnimationCurve(ease);
    auto f = EasingFunctions::GetEasingFunction(ease);
    for (int i = 0; i <= 20; ++i) {
      float t = i / 20.0f;
      EXPECT_NEAR(curve->Evaluate(t), f(0, 1, t), 0.02f) << engine::EnumName(ease) << " at " << t;
    }
  }
}

TEST(EasingAnimationCurve, BruteForceSamplesTheFunctionAndSmoothsInnerKeys) {
  // Three samples fall at 0, 0.5 and 1 with the values 0, 0.25 and 1, which gives slopes of 0.5
  // and 1.5 on either side of the middle key.
  auto curve = EasingAnimationCurve::EaseToAnimationCurveBruteForce(eEase::EaseInQuad, 3);
  ASSERT_EQ(curve->Length(), 3);
  EXPECT_EQ((*curve)[1].time, 0.5f);
  EXPECT_FLOAT_EQ((*curve)[1].value, 0.25f);
  EXPECT_FLOAT_EQ((*curve)[1].inTangent, 1.0f) << "mean of the slopes 0.5 and 1.5";
  EXPECT_FLOAT_EQ((*curve)[1].outTangent, 1.0f);
  EXPECT_EQ((*curve)[0].outTangent, 0) << "end keys are not smoothed";
  EXPECT_EQ((*curve)[2].inTangent, 0);
  // An undefined shape surfaces here as a null reference, because there is no function to sample,
  // and not as the ArgumentException of EaseToAnimationCurve.
  EXPECT_THROW(EasingAnimationCurve::EaseToAnimationCurveBruteForce(static_cast<eEase>(40), 3),
               engine::NullReferenceException);
}

TEST(CatmullRomSpline, PassesThroughItsPointsAndEndsAtTheLast) {
  CatmullRomSpline two({{0, 0, 0}, {4, 2, 0}});
  EXPECT_EQ(two.GetPoint(0), Vector3(0, 0, 0));
  EXPECT_EQ(two.GetPoint(1), Vector3(4, 2, 0));
  Vector3 mid = two.GetPoint(0.25f);
  EXPECT_NEAR(mid.x, 1, 1e-5f) << "two points: the straight segment";
  EXPECT_NEAR(mid.y, 0.5f, 1e-5f);

  CatmullRomSpline three({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  // Three points make two segments of equal parameter length, so 0.5 lands on the middle point.
  Vector3 p = three.GetPoint(0.5f);
  EXPECT_NEAR(p.x, 1, 1e-6f);
  EXPECT_NEAR(p.y, 1, 1e-6f);
  EXPECT_EQ(three.GetPoint(1), Vector3(2, 0, 0));
  // Inner tangent is half the difference of the neighbours: (1, 0) at the top.
  Vector3 t0{1, 1, 0}, t1{1, 0, 0};
  // The derivative at either end of a segment is the tangent given for that end.
  EXPECT_EQ(CatmullRomSpline::GetTangent({0, 0, 0}, {1, 1, 0}, t0, t1, 0), t0);
  EXPECT_EQ(CatmullRomSpline::GetTangent({0, 0, 0}, {1, 1, 0}, t0, t1, 1), t1);
  Vector3 q = three.GetPoint(0.25f);
  // 0.25 of the whole spline is 0.5 of its first segment. The tangent at the first point is the
  // step to the next point, (1, 1, 0).
  Vector3 expect = CatmullRomSpline::GetPoint({0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f);
  EXPECT_NEAR(q.x, expect.x, 1e-6f);
  EXPECT_NEAR(q.y, expect.y, 1e-6f);
}

TEST(CubicBezierFitter, TwoPointsGiveHandlesAThirdAlongTheTangents) {
  auto strip = EasingCurve::CubicBezierFitter::FitCurve({{1, 1}, {4, 1}}, 0.01f);
  ASSERT_EQ(strip.size(), 4u);
  EXPECT_EQ(strip[0], Vector2(0, 0)) << "a strip always starts at the origin";
  // The handles are measured from the real first point (1, 1): a third of the distance 3 is 1,
  // giving x = 2 and x = 3. Only the stored start is replaced by the origin.
  EXPECT_EQ(strip[1], Vector2(2, 1));
  EXPECT_EQ(strip[2], Vector2(3, 1));
  EXPECT_EQ(strip[3], Vector2(4, 1));
}

TEST(CubicBezierFitter, FitsSampledEasesWithinTheErrorBound) {
  for (eEase ease : {eEase::EaseInOutSine, eEase::EaseOutBounce}) {
    auto f = EasingFunctions::GetEasingFunction(ease);
    std::vector<Vector2> samples;
    for (int i = 0; i <= 60; ++i) samples.emplace_back(i / 60.0f, f(0, 1, i / 60.0f));
    const float error = 0.0001f;
    auto strip = EasingCurve::CubicBezierFitter::FitCurve(samples, error);
    ASSERT_GE(strip.size(), 4u);
    ASSERT_EQ((strip.size() - 4) % 3, 0u) << "a valid strip";
    EXPECT_EQ(strip.back(), samples.back());
    // Every sample lies close to some point of the fitted segments.
    for (const Vector2& s : samples) {
      float best = 1e9f;
      for (size_t seg = 0; seg + 3 < strip.size(); seg += 3) {
        // The strip stores the origin as its first point, so the first segment is traced from the
        // sample it was fitted to.
        Vector2 a = seg == 0 ? samples.front() : strip[seg];
        for (int k = 0; k <= 200; ++k) {
          Vector2 p = BezierPoint(a, strip[seg + 1], strip[seg + 2], strip[seg + 3], k / 200.0f);
          Vector2 dv = p - s;
          best = std::min(best, dv.x * dv.x + dv.y * dv.y);
        }
      }
      // best is a squared distance, so 4 * 0.0001 means that each sample lies within 0.02 of the
      // traced points.
      EXPECT_LT(best, 4 * error) << engine::EnumName(ease) << " sample " << s.x;
    }
  }
}

TEST(CurveMaker, BendsFromStartToEndTowardsTheHandle) {
  CurveMaker_ m;
  m.StartPos = {0, 0};
  m.EndPos = {2, 0};
  m.HandleType = CurveMaker_::HandleTypeID::Absolute;
  m.Handle = {1, 2};
  // Parameters outside 0..1 stop at the end points.
  EXPECT_EQ(m.Evaluate(-1), Vector2(0, 0));
  EXPECT_EQ(m.Evaluate(2), Vector2(2, 0));
  // One handle makes a quadratic curve: a quarter of each end plus half of the handle gives (0.5 +
  // 0.5, 1).
  EXPECT_EQ(m.Evaluate(0.5f), Vector2(1, 1));
  m.HandleType = CurveMaker_::HandleTypeID::Ratio;
  m.Handle = {2, 0.5f};  // half way along, 2 across (the chord is flat: across is +y)
  // The distance across is not scaled by the chord: the chord is 2 long, yet a handle x of 2 moves
  // the point by 2.
  EXPECT_EQ(m.ControlPoint(), Vector2(1, 2));
}

}  // namespace
