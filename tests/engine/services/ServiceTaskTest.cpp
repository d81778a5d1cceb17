/*
 * Exercises the tasks that RunNextFrame hands out. The work waits for the next Step, and its value
 * or error then stays in the task for callbacks, for Result and for waiting routines. Within that
 * frame the work runs first, then the callbacks, then the routines.
 */
#include "engine/services/ServiceTask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/MainThreadQueue.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::ServiceErrorCode;
using engine::ServiceException;

struct Host : engine::Behaviour {};

class ServiceTaskTest : public tw::test::RuntimeTest {};

TEST_F(ServiceTaskTest, WorkRunsOnTheMainThreadInTheNextFrameNotInsideTheCall) {
  // Moves the count to frame 1, so the work queued below completes in frame 2.
  Step();
  int ran = 0;
  int completedFrame = -1;
  auto task = engine::RunNextFrame<int>([&] {
    ++ran;
    return 42;
  });
  task.OnCompleted([&](const engine::ServiceTask<int>& t) {
    completedFrame = engine::Time::FrameCount();
    EXPECT_EQ(t.Result(), 42);
  });
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(task.IsDone());
  // Asking too early throws; it does not block or run the work.
  EXPECT_THROW(task.Result(), engine::InvalidOperationException);

  Step();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_EQ(task.Result(), 42);
  EXPECT_EQ(completedFrame, 2);

  bool late = false;
  task.OnCompleted([&](const auto&) { late = true; });
  EXPECT_TRUE(late) << "a callback added after completion runs at once";
}

TEST_F(ServiceTaskTest, ErrorsFailTheTaskWithTheirCode) {
  // A lambda returning nothing serves a monostate task. The int one below spells out its return
  // type, since a body that only throws would deduce void.
  auto coded = engine::RunNextFrame<std::monostate>([] { throw ServiceException(ServiceErrorCode::NotSignedIn, "no"); });
  auto other = engine::RunNextFrame<int>([]() -> int { throw std::runtime_error("broken"); });
  Step();
  EXPECT_TRUE(coded.IsFailed());
  EXPECT_EQ(coded.Error().code, ServiceErrorCode::NotSignedIn);
  // Only a ServiceException carries its own code; another exception becomes Internal and keeps its
  // what() text as the message.
  EXPECT_EQ(other.Error().code, ServiceErrorCode::Internal);
  EXPECT_EQ(other.Error().message, "broken");
  EXPECT_THROW(other.Result(), engine::InvalidOperationException);
}

TEST_F(ServiceTaskTest, AFailingListenerDoesNotStopTheOthers) {
  auto task = engine::RunNextFrame<int>([] { return 1; });
  int heard = 0;
  // Added before the counting listener, so an exception that escaped the loop would leave heard at
  // 0.
  task.OnCompleted([](const auto&) { throw std::runtime_error("listener bug"); });
  task.OnCompleted([&](const auto&) { ++heard; });
  Step();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "listener bug"));
}

TEST_F(ServiceTaskTest, ARoutineWaitsForTheTask) {
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  auto task = engine::RunNextFrame<int>([] { return 7; });
  int seen = 0;
  // The task is captured by copy and still sees the result, while seen is a reference to the
  // test's local.
  host->StartCoroutine(engine::Routine::From([&, task]() -> engine::Routine {
    co_yield task.Wait();
    seen = task.Result();
  }));
  EXPECT_EQ(seen, 0);
  Step();
  EXPECT_EQ(seen, 7) << "the completion runs before routines resume in the same frame";
}

}  // namespace
