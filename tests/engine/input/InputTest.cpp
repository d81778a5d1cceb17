#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"

namespace {

using Inputs = tw::test::RuntimeTest;

TEST_F(Inputs, ATapBetweenFramesShowsBeganThenEnded) {
  auto& in = engine::InputSystem::Get();
  in.TouchDown(3, {10, 20});
  in.TouchUp(3, {10, 20});
  Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 3);
  Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST_F(Inputs, MovesAccumulateDeltaAndHeldTouchesAreStationary) {
  auto& in = engine::InputSystem::Get();
  in.TouchDown(0, {0, 0});
  Step();
  in.TouchMove(0, {5, 0});
  in.TouchMove(0, {8, 4});
  Step();
  auto t = engine::Input::GetTouch(0);
  EXPECT_EQ(t.phase, engine::TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, engine::Vector2(8, 4));
  EXPECT_EQ(t.rawPosition, engine::Vector2(0, 0));
  Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
}

TEST_F(Inputs, MouseClickWithinOneFrameIsDownThenUp) {
  auto& in = engine::InputSystem::Get();
  in.MouseButton(0, true);
  in.MouseButton(0, false);
  Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
  Step();
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

}  // namespace
