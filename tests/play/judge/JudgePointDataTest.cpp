// A touch point's four-way direction and its upward-flick test.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Object.h"
#include "masterdata/settings/TouchSO.h"
#include "play/judge/JudgePointData.h"

namespace {

using ID::Direction4ID;

JudgePointData Moved(float dx, float dy) {
  JudgePointData point;
  point.Position.ScreenDelta = {dx, dy};
  return point;
}

TEST(JudgePointData, ANewRecordIsFree) {
  const JudgePointData point;
  EXPECT_EQ(point.FingerID, -1);
  EXPECT_EQ(point.StartTime, std::numeric_limits<float>::max());
  EXPECT_EQ(point.State, ID::InputStateID::None);
  EXPECT_EQ(point.Position.Screen.x, 0.0f);
  EXPECT_EQ(point.StartPosition.ScreenDelta.y, 0.0f);
}

TEST(JudgePointData, DirectionOfTheMovement) {
  ASSERT_EQ(SO::TouchSO::Ins()->Direction4Threshold, 45.0f);
  struct Case {
    float dx, dy;
    Direction4ID expected;
  };
  const Case cases[] = {
      {50, 50, Direction4ID::Invalid},    // equal magnitudes
      {-50, 50, Direction4ID::Invalid},
      {40, 10, Direction4ID::Invalid},    // under the threshold
      {45, 10, Direction4ID::Invalid},    // on it: not beyond
      {46, 10, Direction4ID::Right},
      {-46, 10, Direction4ID::Left},
      {10, 46, Direction4ID::Up},         // screen y grows upward
      {10, -46, Direction4ID::Down},
      {-45, -46, Direction4ID::Down},
      {0, 0, Direction4ID::Invalid},
  };
  for (const Case& c : cases) EXPECT_EQ(Moved(c.dx, c.dy).Direction(), c.expected) << c.dx << ", " << c.dy;

  SO::TouchSO::Ins()->Direction4Threshold = 5;
  EXPECT_EQ(Moved(10, 2).Direction(), Direction4ID::Right) << "the threshold comes from the touch settings";
  engine::Object::DestroyImmediate(SO::TouchSO::Ins());
}

TEST(JudgePointData, UpwardFlickByLane) {
  struct Case {
    float dx, dy;
    bool leftLane, otherLane;
  };
  const Case cases[] = {
      {0.5f, 0.5f, false, false},   // too short
      {0.9f, -0.9f, false, false},
      {0, 10, true, true},          // straight up
      {-20, 10, true, false},       // about -63 degrees: the left lane's outer side
      {20, 10, false, true},        // about 63 degrees
      {0, -10, false, false},       // straight down
      {-9, 10, true, true},         // about -42 degrees: inside on both
      {9, 10, true, true},
      {-11, 10, true, false},       // about -48: past the inner bound of the others
      {11, 10, false, true},
      {-10, 0.2f, true, false},     // just inside the left lane's -90
      {10, 0.2f, false, true},
      {-10, -0.2f, false, false},   // just past it
      {10, -0.2f, false, false},
      {1, -0.5f, false, false},     // |dx| of 1 is long enough, but points down
  };
  for (const Case& c : cases) {
    const JudgePointData point = Moved(c.dx, c.dy);
    EXPECT_EQ(point.CheckUpFlickDirection(true), c.leftLane) << c.dx << ", " << c.dy;
    EXPECT_EQ(point.CheckUpFlickDirection(false), c.otherLane) << c.dx << ", " << c.dy;
  }

  SO::TouchSO::Ins()->Direction4Threshold = 0;
  EXPECT_FALSE(Moved(-20, 10).CheckUpFlickDirection(true)) << "no widening without a threshold";
  engine::Object::DestroyImmediate(SO::TouchSO::Ins());
}

}  // namespace
