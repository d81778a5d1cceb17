/*
 * Checks how routines advance: when a yield resumes, how nested routines and waits delay it, and
 * what ends a routine early. StartCoroutine runs the body to its first yield at once, and later
 * Steps resume it. The fixture's host component owns the routines, so deactivating, stopping or
 * destroying an owner ends them. The last test steps a routine by hand, without a runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace {

struct Host : engine::Behaviour {};

class Routines : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    // Has to come first, since the object created next lives in the runtime.
    RuntimeTest::SetUp();
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
  // Entries carry the frame number, so a comparison checks the timing as well as the order.
  std::vector<std::string> trace;
  Host* host = nullptr;

  engine::Routine Inner() {
    trace.push_back("inner1@" + std::to_string(engine::Time::FrameCount()));
    co_yield nullptr;
    trace.push_back("inner2@" + std::to_string(engine::Time::FrameCount()));
  }
  engine::Routine Outer() {
    trace.push_back("outer1@" + std::to_string(engine::Time::FrameCount()));
    // Yielding a routine makes the outer one wait for it to finish.
    co_yield Inner();
    trace.push_back("outer2@" + std::to_string(engine::Time::FrameCount()));
  }
};

TEST_F(Routines, NestedRoutineStepsAtOnceAndOuterResumesTheFrameAfter) {
  // Brings the frame count to 1, the number expected for the parts that run inside StartCoroutine.
  Step();  // frame 1
  host->StartCoroutine(Outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer1@1", "inner1@1"}));
  Step();  // frame 2: inner finishes
  Step();  // frame 3: outer resumes
  EXPECT_EQ(trace, (std::vector<std::string>{"outer1@1", "inner1@1", "inner2@2", "outer2@3"}));
}

TEST_F(Routines, SecondsAndCustomWaits) {
  bool flag = false;
  int stage = 0;
  // The captures live in the lambda object, not in the coroutine's own frame, so the lambda must
  // outlive every resume. It is handed to From instead of being called on the spot.
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield engine::WaitForSeconds{0.1f};
    stage = 1;
    co_yield engine::WaitUntil([&] { return flag; });
    stage = 2;
  }));
  Step(5);
  EXPECT_EQ(stage, 0) << "5 frames of 1/60 s are less than 0.1 s";
  // Seven frames make 7/60 = 0.117 s, past the 0.1 s wait.
  Step(2);
  EXPECT_EQ(stage, 1);
  Step(3);
  EXPECT_EQ(stage, 1);
  flag = true;
  // The condition is asked again during the frame, so a single Step is enough once the flag is
  // set.
  Step();
  EXPECT_EQ(stage, 2);
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndStopped) {
  int after = 0;
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    // Puts the throw into a later Step instead of the StartCoroutine call.
    co_yield nullptr;
    throw std::runtime_error("boom");
    ++after;
  }));
  Step(3);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(Routines, DeactivationStopsRoutines) {
  int steps = 0;
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  }));
  Step(2);
  host->gameObject()->SetActive(false);
  int at = steps;
  // Switching the object on again does not bring its routines back.
  host->gameObject()->SetActive(true);
  Step(3);
  EXPECT_EQ(steps, at);
}

TEST_F(Routines, StopAllCoroutinesFromInsideARoutineIsSafe) {
  int steps = 0;
  host->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    for (;;) {
      ++steps;
      // Stops the very routine that is running. Its body must stay valid up to the yield, and then
      // never be resumed, so the count stays at 1.
      host->StopAllCoroutines();
      co_yield nullptr;
    }
  }));
  Step(3);
  EXPECT_EQ(steps, 1);
}

// The runtime lists the owner of each routine it still runs: one entry a
// routine, none once it ended, was stopped or its owner destroyed.
TEST_F(Routines, RunningRoutineOwnersListsWhatStillRuns) {
  Host* other = engine::GameObject::Create("other")->AddComponent<Host>();
  auto forever = [] {
    return engine::Routine::From([]() -> engine::Routine {
      for (;;) co_yield nullptr;
    });
  };
  auto owners = [&] { return runtime->RunningRoutineOwners(); };
  using Owners = std::vector<const engine::Behaviour*>;
  host->StartCoroutine(forever());
  host->StartCoroutine(engine::Routine::From([]() -> engine::Routine { co_yield nullptr; }));
  other->StartCoroutine(forever());
  // Owners come in the order their routines were started, and host appears twice for its two
  // routines.
  EXPECT_EQ(owners(), (Owners{host, host, other}));
  Step(2);
  EXPECT_EQ(owners(), (Owners{host, other})) << "the short one ended";
  host->StopAllCoroutines();
  EXPECT_EQ(owners(), (Owners{other}));
  engine::Object::Destroy(other->gameObject());
  // The deferred destroy acts at the end of this frame.
  Step();
  EXPECT_TRUE(owners().empty()) << "its owner is gone";
}

// MoveNext runs to the next yield and returns false once the body has ended. Current holds what
// was yielded: nullptr gives monostate, a bare value such as true gives YieldOther, and a wait is
// merely reported, not waited for.
TEST(RoutineValue, ManualSteppingReportsYieldKinds) {
  auto r = engine::Routine::From([]() -> engine::Routine {
    co_yield nullptr;
    co_yield true;
    co_yield engine::WaitForSeconds{2};
  });
  ASSERT_TRUE(r.MoveNext());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Current()));
  ASSERT_TRUE(r.MoveNext());
  EXPECT_TRUE(std::holds_alternative<engine::YieldOther>(r.Current()));
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(std::get<engine::WaitForSeconds>(r.Current()).seconds, 2.0f);
  EXPECT_FALSE(r.MoveNext());
  EXPECT_FALSE(r.MoveNext()) << "finished stays finished";
}

}  // namespace
