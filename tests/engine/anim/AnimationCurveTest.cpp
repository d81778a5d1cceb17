/*
 * Checks curve evaluation against values worked out independently, then key editing and JSON.
 * Evaluation is covered for plain Hermite segments, for weighted ones compared with an explicit
 * Bezier, and for steps and jumps. Each test builds its own curves, so no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Serialize.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WeightedMode;

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, UnweightedSegmentsAreHermiteAndTheEndsHold) {
  AnimationCurve smooth({Keyframe(0, 0, 0, 0), Keyframe(2, 1, 0, 0)});
  // With flat tangents the curve is s * s * (3 - 2s), where s = t / 2. At t = 0.5, s is 0.25 and
  // the value 0.0625 * 2.5 = 0.15625. Times -1 and 9 lie outside the keys and take the end values.
  struct Case {
    float t, expected;
  } cases[] = {{-1, 0}, {0, 0}, {0.5f, 0.15625f}, {1, 0.5f}, {1.5f, 0.84375f}, {2, 1}, {9, 1}};
  for (auto c : cases) EXPECT_NEAR(smooth.Evaluate(c.t), c.expected, 1e-6f) << "t " << c.t;

  AnimationCurve line({Keyframe(0, 1, 0, 2), Keyframe(1, 3, 2, 0)});
  EXPECT_NEAR(line.Evaluate(0.3f), 1.6f, 1e-6f) << "tangents equal to the slope give a line";
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0) << "an empty curve is 0";
}

// A weighted segment is the Bezier (t0, v0), (t0 + w0 dt, v0 + m0 w0 dt),
// (t1 - w1 dt, v1 - m1 w1 dt), (t1, v1): its points must lie on the curve.
TEST(AnimationCurve, WeightedSegmentsFollowTheirBezier) {
  struct Case {
    float w0, w1, m0, m1;
    WeightedMode mode0, mode1;
  } cases[] = {
      {1.0f, 1.0f, 0, 0, WeightedMode::Out, WeightedMode::In},
      {0.1f, 0.9f, 3, -1, WeightedMode::Both, WeightedMode::Both},
      {0.6f, 0.2f, -2, 5, WeightedMode::Out, WeightedMode::None},  // in side unweighted: 1/3
  };
  for (const auto& c : cases) {
    Keyframe a(1, 2, 0, c.m0, 0, c.w0);
    a.weightedMode = c.mode0;
    Keyframe b(3, -1, c.m1, 0, c.w1, 0);
    b.weightedMode = c.mode1;
    AnimationCurve curve({a, b});
    float dt = 2;
    // A side that is not weighted ignores its stored weight: in the last case 0.2 is given, but
    // 1/3 counts.
    float w1 = b.InWeighted() ? c.w1 : 1.0f / 3.0f;
    float px[4] = {1, 1 + c.w0 * dt, 3 - w1 * dt, 3};
    float py[4] = {2, 2 + c.m0 * c.w0 * dt, -1 - c.m1 * w1 * dt, -1};
    for (float u : {0.05f, 0.3f, 0.5f, 0.77f, 0.95f}) {
      float r = 1 - u;
      // The Bezier gives x and y from u, while Evaluate takes only x and must find the matching u
      // itself; hence the tolerance of 1e-4.
      float x = r * r * r * px[0] + 3 * r * r * u * px[1] + 3 * r * u * u * px[2] + u * u * u * px[3];
      float y = r * r * r * py[0] + 3 * r * r * u * py[1] + 3 * r * u * u * py[2] + u * u * u * py[3];
      EXPECT_NEAR(curve.Evaluate(x), y, 1e-4f) << "weights " << c.w0 << "/" << c.w1 << " u " << u;
    }
  }
  // Weights of a third are the Hermite segment.
  Keyframe a(0, 0, 0, 1.5f), b(1, 1, -0.5f, 0);
  // This curve holds its own copies of the keys, so switching the modes of a and b afterwards
  // affects only the second curve.
  AnimationCurve plain({a, b});
  a.weightedMode = WeightedMode::Both;
  b.weightedMode = WeightedMode::Both;
  AnimationCurve weighted({a, b});
  for (float t : {0.2f, 0.5f, 0.9f}) EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentsStepAndEqualTimesJump) {
  // One infinite tangent on either side is enough to hold a segment: the first steps by its left
  // key's out tangent, the second by its right key's in tangent.
  AnimationCurve step({Keyframe(0, 0, 0, kInf), Keyframe(1, 1, 0, 0), Keyframe(2, 5, kInf, 0)});
  EXPECT_EQ(step.Evaluate(0.99f), 0);
  EXPECT_EQ(step.Evaluate(1), 1);
  EXPECT_EQ(step.Evaluate(1.99f), 1);
  EXPECT_EQ(step.Evaluate(2), 5);

  // The constructor accepts two keys at the same time, whereas AddKey refuses the second.
  AnimationCurve jump({Keyframe(0, 0), Keyframe(1, 0), Keyframe(1, 4), Keyframe(2, 4)});
  EXPECT_EQ(jump.Evaluate(0.999f), 0);
  EXPECT_EQ(jump.Evaluate(1), 4) << "at a jump the later key wins";
}

TEST(AnimationCurve, KeysStayOrdered) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(2, 20), 2);
  EXPECT_EQ(c.AddKey(1, 99), -1) << "a time already keyed adds nothing";
  EXPECT_EQ(c.Length(), 3);
  // Moving the key from time 0 to 3 puts it behind those at 1 and 2, so its index changes from 0
  // to 2.
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_EQ(c[0].time, 1);
  EXPECT_EQ(c[2].value, 30);
  c.RemoveKey(1);
  EXPECT_EQ(c.Length(), 2);
  EXPECT_THROW(c.RemoveKey(5), std::out_of_range);

  AnimationCurve s({Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 4)});
  // The second argument blends the neighbouring slopes: -1 takes the one before, 1 the one after
  // and 0 their mean. Here they are (2 - 0) / 1 = 2 and (4 - 2) / 2 = 1.
  s.SmoothTangents(1, 0);
  EXPECT_FLOAT_EQ(s[1].inTangent, 1.5f) << "mean of the slopes 2 and 1";
  s.SmoothTangents(1, 1);
  EXPECT_FLOAT_EQ(s[1].outTangent, 1.0f);
  s.SmoothTangents(1, -1);
  EXPECT_FLOAT_EQ(s[1].outTangent, 2.0f);
}

TEST(AnimationCurve, ReadsAndWritesJson) {
  auto j = engine::ParseJson(R"([
    {"time": 1, "value": 3, "outTangent": "Infinity"},
    {"time": 0, "value": 1, "inWeight": 0.5, "outWeight": 0.25, "weightedMode": "Out"}
  ])");
  AnimationCurve c;
  ReadJson(j, c, engine::SerializeContext::Default());
  ASSERT_EQ(c.Length(), 2);
  EXPECT_EQ(c[0].time, 0) << "keys are put in time order";
  EXPECT_EQ(c[0].outWeight, 0.25f);
  EXPECT_EQ(c[0].weightedMode, WeightedMode::Out);
  EXPECT_EQ(c[0].inTangent, 0);
  EXPECT_NEAR(c[1].inWeight, 1.0f / 3, 1e-7f) << "missing fields keep the defaults";
  EXPECT_TRUE(std::isinf(c[1].outTangent));

  nlohmann::json out;
  WriteJson(out, c);
  // JSON has no number for infinity, so it travels as a string and must come back as an infinite
  // tangent for the curves to be equal.
  EXPECT_EQ(out[1]["outTangent"], "Infinity");
  AnimationCurve back;
  ReadJson(out, back, engine::SerializeContext::Default());
  EXPECT_EQ(back, c);
}

}  // namespace
