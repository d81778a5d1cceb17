// Touches into judge points: one point per finger and frame in the order of
// the runtime's touches, Trigger only on the frame a finger lands, Button
// while it stays, Release on the frame it lifts; the start time carries
// over; auto play makes none.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "play/sequence/JudgePointDetector.h"
#include "play/sequence/PlaySequence.h"
#include "tests/support/TestRuntime.h"

namespace {

using S = ID::InputStateID;

class JudgePointDetectorTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    sequence = engine::GameObject::Create("PlaySequence")->AddComponent<PlaySequence>();
    detector.Initialize();
  }
  // A frame as the score player runs it: the runtime's, then the sampling.
  void Frame() {
    Step();
    detector.Update();
  }
  PlaySequence* sequence = nullptr;
  JudgePointDetector detector;
};

TEST_F(JudgePointDetectorTest, FingersGiveTriggerButtonAndReleasePointsWithTheirStartTime) {
  engine::InputScript input;
  input.Wait().Down(3, {100, 200}).Wait().Down(7, {500, 50}).Move(3, {130, 240}).Wait().Up(3, {130, 240}).Wait();
  Frame();
  EXPECT_TRUE(detector.PointList.empty()) << "no touch yet";
  Frame();
  ASSERT_EQ(detector.PointList.size(), 1u);
  const float landed = engine::Time::TimeSinceStart();
  EXPECT_EQ(detector.PointList[0].FingerID, 3);
  EXPECT_EQ(detector.PointList[0].State, S::Trigger);
  EXPECT_EQ(detector.PointList[0].StartTime, landed);
  EXPECT_EQ(detector.PointList[0].Position.Screen, engine::Vector2(100, 200));

  Frame();
  ASSERT_EQ(detector.PointList.size(), 2u);
  const JudgePointData& moved = detector.PointList[0];
  EXPECT_EQ(moved.FingerID, 3);
  EXPECT_EQ(moved.State, S::Button);
  EXPECT_EQ(moved.StartTime, landed) << "carried from the frame before";
  EXPECT_EQ(moved.Position.ScreenDelta, engine::Vector2(30, 40));
  EXPECT_EQ(moved.StartPosition.Screen, engine::Vector2(100, 200));
  EXPECT_EQ(detector.PointList[1].FingerID, 7);
  EXPECT_EQ(detector.PointList[1].State, S::Trigger);

  Frame();
  ASSERT_EQ(detector.PointList.size(), 2u);
  EXPECT_EQ(detector.PointList[0].State, S::Release);
  EXPECT_EQ(detector.PointList[0].StartTime, landed);
  EXPECT_EQ(detector.PointList[1].State, S::Button);
  Frame();
  ASSERT_EQ(detector.PointList.size(), 1u) << "a lifted finger is gone";
  EXPECT_EQ(detector.PointList[0].FingerID, 7);
}

TEST_F(JudgePointDetectorTest, AutoPlayMakesNoPointEvenWhileTheScreenIsTouched) {
  sequence->IsAuto = true;
  engine::InputScript input;
  input.Down(0, {10, 10}).Wait().Move(0, {60, 10}).Wait();
  for (int i = 0; i < 4; ++i) {
    Frame();
    EXPECT_TRUE(detector.PointList.empty());
  }
}

}  // namespace
