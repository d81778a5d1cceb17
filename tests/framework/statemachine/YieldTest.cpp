/*
 * Checks how many frames the Yield helpers take and when they call back, at a fixed quarter second
 * per frame. Simple routines are stepped by hand through StepsToFinish. WaitSkip yields nested
 * routines, so its tests run it on a host component or take the nested routine out themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/statemachine/Yield.h"
#include "tests/support/TestRuntime.h"

namespace {

class YieldTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A quarter is exact in binary floating point, so the summed times hit limits such as 0.5 and
    // 1 without rounding.
    SetFrameDelta(0.25f);
    Step();
  }
  // Steps r once per frame; returns the number of steps until it finished.
  int StepsToFinish(engine::Routine& r, int limit = 100) {
    // The step that finishes counts too: a routine that ends in its first MoveNext gives 1, with
    // no frame passed. Reaching the limit gives -1.
    for (int n = 1; n <= limit; ++n) {
      if (!r.MoveNext()) return n;
      Step();
    }
    return -1;
  }
};

TEST_F(YieldTest, WaitCountsTheFrameTimesAfterItsFirstStep) {
  auto zero = Yield::Wait(0);
  EXPECT_EQ(StepsToFinish(zero), 1);
  auto half = Yield::Wait(0.5f);
  // The first step starts the wait and two frames of 0.25 s complete it.
  EXPECT_EQ(StepsToFinish(half), 3);
}

TEST_F(YieldTest, ExecSecondForms) {
  std::vector<float> seen;
  int plain = 0;
  // The callback runs at 0, 0.25, 0.5 and 0.75 s; the fifth step reaches the limit and ends
  // without a call.
  auto a = Yield::ExecSecond(1.0f, [&] { ++plain; });
  EXPECT_EQ(StepsToFinish(a), 5);
  EXPECT_EQ(plain, 4);

  auto b = Yield::ExecSecond(1.0f, [&](float t) { seen.push_back(t); });
  StepsToFinish(b);
  EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));

  int calls = 0;
  // Returning true ends the routine in that same step, long before the limit.
  auto c = Yield::ExecSecond(1.0f, [&]() -> bool { return ++calls == 2; });
  EXPECT_EQ(StepsToFinish(c), 2);
  auto d = Yield::ExecSecond(0.5f, [&](float) -> bool { return false; });
  EXPECT_EQ(StepsToFinish(d), 3) << "finishes at the limit without calling func";

  // A null callback turns the helper into a plain wait.
  auto e = Yield::ExecSecond(0.5f, nullptr);
  EXPECT_EQ(StepsToFinish(e), 3);
}

TEST_F(YieldTest, DoLaterRunsAfterTheGivenFrames) {
  int done = 0;
  auto r = Yield::DoLater(2, [&] { ++done; });
  // Two frames pass, then the third step runs the action and finishes. With 0 both happen in the
  // first step.
  EXPECT_EQ(StepsToFinish(r), 3);
  EXPECT_EQ(done, 1);
  auto now = Yield::DoLater(0, [&] { ++done; });
  EXPECT_EQ(StepsToFinish(now), 1);
  EXPECT_EQ(done, 2);
}

// WaitSkip is driven through the runtime's own scheduler, which steps nested routines.
struct WaitSkipHost : engine::Behaviour {};

TEST_F(YieldTest, WaitSkipIgnoresTouchesInItsFirstPartAndEndsOnALaterOne) {
  auto* host = engine::GameObject::Create("h")->AddComponent<WaitSkipHost>();
  int updates = 0, skips = 0;
  bool done = false;
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield Yield::WaitSkip(0.5f, 3.0f, [&](float) { ++updates; }, [&] { ++skips; });
    done = true;
  }));
  auto& in = engine::InputSystem::Get();
  in.TouchDown(0, {1, 1});
  in.TouchUp(0, {1, 1});
  Step(2);  // the tap lands in the unconditional half second
  EXPECT_EQ(skips, 0);
  Step(3);
  EXPECT_FALSE(done);
  int before = updates;
  EXPECT_GT(before, 0);
  in.TouchDown(1, {1, 1});
  // The skip callback runs in the frame of the touch, but the outer routine has not necessarily
  // resumed by then, so done is checked a step later.
  Step();
  EXPECT_EQ(skips, 1);
  Step();
  EXPECT_TRUE(done);
}

TEST_F(YieldTest, WaitSkipRunsOutWithoutATouch) {
  int updates = 0, skips = 0;
  auto r = Yield::WaitSkip(3.0f, [&](float) { ++updates; }, [&] { ++skips; });
  auto* host = engine::GameObject::Create("h")->AddComponent<WaitSkipHost>();
  bool done = false;
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    // The outer routine takes ownership, so r must not be used afterwards.
    co_yield std::move(r);
    done = true;
  }));
  Step(20);
  EXPECT_TRUE(done);
  EXPECT_EQ(updates, 12) << "3 s at 0.25 s a frame";
  EXPECT_EQ(skips, 0);
}

TEST_F(YieldTest, AFingerAlreadyDownSkipsAtOnce) {
  // The finger stays down for three frames, so IsSkip accepts a held touch and needs no fresh
  // press.
  engine::InputSystem::Get().TouchDown(0, {0, 0});
  Step(3);
  EXPECT_TRUE(Yield::IsSkip());
  int skips = 0;
  auto r = Yield::WaitSkip(0, 3.0f, {}, [&] { ++skips; });
  ASSERT_TRUE(r.MoveNext());  // yields the zero wait
  // MoveNext does not step nested routines by itself, so the zero wait is taken out and finished
  // by hand before r goes on.
  auto w = r.TakeNested();
  EXPECT_FALSE(w.MoveNext());
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(skips, 1);
}

}  // namespace
