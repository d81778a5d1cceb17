/*
 * Checks the overlay that WaitingFilter shows while routines run: it fades in, stays while
 * WaitingList holds a token and then fades out to Idle. Wait takes a routine and a shortest
 * display time, and returns a routine that the runner, on an object of its own, carries out. The
 * tests step frames at 60 a second and watch the state, the alpha, the raycast blocking and the
 * list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/CanvasGroup.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/statemachine/Yield.h"
#include "tests/support/TestRuntime.h"

namespace {

using S = WaitingFilter::eState;

class WaitingFilterTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* go = engine::GameObject::Create("Filter");
    group = go->AddComponent<engine::CanvasGroup>();
    filter = go->AddComponent<WaitingFilter>();
    filter->CanvasGroup = group;
    runner = engine::GameObject::Create("Runner")->AddComponent<engine::Behaviour>();
  }
  // Returns 0 if the filter is idle already. The limit of 600 frames ends the loop if the fade
  // never does.
  int FramesUntilIdle() {
    int n = 0;
    while (filter->State() != S::Idle && n < 600) {
      Step();
      ++n;
    }
    return n;
  }
  engine::CanvasGroup* group = nullptr;
  WaitingFilter* filter = nullptr;
  engine::Behaviour* runner = nullptr;
};

TEST_F(WaitingFilterTest, AQuickRoutineKeepsTheOverlayForTheSecuritySeconds) {
  // The inner routine ends at once, so the 1.0 second alone decides how long the token is held.
  runner->StartCoroutine(filter->Wait(engine::Routine::From([]() -> engine::Routine { co_return; }), 1.0f));
  EXPECT_EQ(filter->State(), S::In);
  EXPECT_TRUE(group->BlocksRaycasts());
  Step(20);
  EXPECT_EQ(filter->State(), S::Display) << "full in 0.2 s";
  EXPECT_EQ(group->Alpha(), 1.0f);
  // Counts from the start of the wait, including the 20 frames already stepped.
  int frames = 20;
  while (!filter->WaitingList.empty() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 3) << "released after one second";
  EXPECT_EQ(filter->State(), S::Out);
  // Input is free one frame after the fade-out begins, while the overlay still needs about 12
  // frames to vanish.
  Step();
  EXPECT_FALSE(group->BlocksRaycasts());
  EXPECT_NEAR(FramesUntilIdle(), 12, 2);
}

TEST_F(WaitingFilterTest, OverlappingWaitsFadeOutAfterTheLast) {
  runner->StartCoroutine(filter->Wait(Yield::Wait(0.5f), 0));
  runner->StartCoroutine(filter->Wait(Yield::Wait(1.5f), 0));
  // The waits end near frames 30 and 90. At frame 60 one token is left, and at frame 95 both are
  // gone.
  Step(60);
  EXPECT_EQ(filter->State(), S::Display);
  EXPECT_EQ(filter->WaitingList.size(), 1u);
  Step(35);
  EXPECT_NE(filter->State(), S::Display);
  EXPECT_TRUE(filter->WaitingList.empty());
}

TEST_F(WaitingFilterTest, ARoutineThatFailsGivesItsTokenBack) {
  runner->StartCoroutine(filter->Wait(engine::Routine::From([]() -> engine::Routine {
                                        // Waits a frame before throwing, so the token is in the
                                        // list when the failure comes.
                                        co_yield nullptr;
                                        throw std::runtime_error("network step failed");
                                      }),
                                      0));
  EXPECT_EQ(filter->WaitingList.size(), 1u);
  Step(3);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "network step failed"));
  EXPECT_TRUE(filter->WaitingList.empty()) << "the overlay does not stay up for ever";
  // More than 0 means the fade-out was still running after three frames, so the overlay was not
  // cut off.
  EXPECT_GT(FramesUntilIdle(), 0);
  EXPECT_EQ(filter->State(), S::Idle);
}

}  // namespace
