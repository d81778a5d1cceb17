/*
 * Checks the order in which a state machine runs its exit, enter and execute actions, when it
 * steps routine states, and how it binds methods to states by name. Small reflectable owners write
 * to the shared g_trace, and the tests compare whole traces, so an extra, missing or misplaced
 * call shows up. The machines are not driven by a scene: a test advances the runtime and then
 * calls Update itself, which is what steps a state's routine. The TW_DEFINE_TYPE blocks at the end
 * name the methods that AutoRegister can find.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/StateMachine.h"
#include "framework/statemachine/StateMachineExtensions.h"
#include "tests/support/TestRuntime.h"

namespace {

std::vector<std::string> g_trace;
void T(const std::string& s) { g_trace.push_back(s); }

// A plain (non-scene) owner, as the song player is.
class Holder : public engine::Reflectable {
  TW_TYPE(Holder, engine::Reflectable)
  TW_NESTED_ENUM(eState, Loading, Run, Wait)

  StateMachine<eState> machine;
  // Counts the pieces of ExecuteRun that have run, so a restarted routine would push it past 2.
  int routineSteps = 0;
  bool goFromRoutine = false;

  void EnterLoading() { T("EnterLoading dt=" + std::to_string(machine.DeltaTime)); }
  void ExecuteLoading() { T("ExecuteLoading"); }
  void ExitLoading() {
    // During exit, State() already gives the target and BeforeState() the state being left.
    T(std::string("ExitLoading state=") + engine::EnumName(machine.State()) +
      " before=" + engine::EnumName(machine.BeforeState()));
  }
  void EnterRun() { T("EnterRun"); }
  engine::Routine ExecuteRun() {
    T("RunStep1");
    ++routineSteps;
    co_yield nullptr;
    T("RunStep2");
    ++routineSteps;
    // Changes state from inside the running routine, so the machine swaps routines while this one
    // is still in the middle of its step.
    if (goFromRoutine) machine.GoNext(eState::Wait);
  }
  void ExitRun() { T("ExitRun"); }
  // The underscore spelling binds like the plain one. Wait has no enter or exit method, so
  // entering it leaves no trace until its routine is stepped.
  engine::Routine Execute_Wait() {
    T("WaitStep1");
    co_yield nullptr;
    T("WaitStep2");
  }
};

class StateMachineTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // g_trace is a global and outlives the fixture, so entries from an earlier test would
    // otherwise leak in.
    g_trace.clear();
  }
  // One frame: the runtime's clock advances, then the owner steps its machine.
  void Frame(Holder& h) {
    Step();
    h.machine.Update();
  }
};

TEST_F(StateMachineTest, InitializeEntersStateZeroThenRunsItsFirstExecute) {
  // Frames pass before Initialize so that the frame count checked below differs from zero.
  Step(3);
  Holder h;
  StateMachineExtensions::AutoRegister(h.machine, h);
  h.machine.Initialize();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"EnterLoading dt=0.000000", "ExecuteLoading"}));
  EXPECT_EQ(h.machine.DeltaTime, 0.0f);
  EXPECT_EQ(h.machine.FrameCount(), 3) << "counts from the platform's frame 0";
}

TEST_F(StateMachineTest, GoNextOrderAndTheCountersItResetsLast) {
  Holder h;
  StateMachineExtensions::AutoRegister(h.machine, h);
  h.machine.Initialize();
  // Two frames pass in Loading first, so the checks after GoNext can tell a reset from a machine
  // that never moved.
  Frame(h);
  Frame(h);
  g_trace.clear();
  h.machine.GoNext(Holder::eState::Run);
  // Exit reads the new state; the routine is created but steps at the runner's next step.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"ExitLoading state=Run before=Loading", "EnterRun"}));
  EXPECT_EQ(h.machine.DeltaTime, 0.0f);
  EXPECT_EQ(h.machine.StateStartFrame, engine::Time::FrameCount());

  g_trace.clear();
  Frame(h);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"RunStep1"}));
  // The second frame finishes the routine and the third finds nothing left to run, so the count
  // stays at 2.
  Frame(h);
  Frame(h);
  EXPECT_EQ(h.routineSteps, 2) << "a finished bottom routine stays and is not restarted";
}

TEST_F(StateMachineTest, GoNextToTheCurrentStateReentersAndRestartsTheRoutine) {
  Holder h;
  StateMachineExtensions::AutoRegister(h.machine, h);
  h.machine.Initialize();
  h.machine.GoNext(Holder::eState::Run);
  // Two frames run the routine to its end, so the later RunStep1 can come only from a newly
  // created routine.
  Frame(h);
  Frame(h);
  g_trace.clear();
  h.machine.GoNext(Holder::eState::Run);
  Frame(h);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"ExitRun", "EnterRun", "RunStep1"}));
}

TEST_F(StateMachineTest, ARoutineThatTransitionsLeavesTheNewRoutineForTheNextFrame) {
  Holder h;
  h.goFromRoutine = true;
  StateMachineExtensions::AutoRegister(h.machine, h);
  h.machine.Initialize();
  h.machine.GoNext(Holder::eState::Run);
  Frame(h);
  g_trace.clear();
  // Resumes Run after its yield, which moves on to Wait. WaitStep1 is absent from this frame's
  // trace because the new routine gets its first step in the next Update.
  Frame(h);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"RunStep2", "ExitRun"}));
  EXPECT_EQ(h.machine.State(), Holder::eState::Wait);
  g_trace.clear();
  Frame(h);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"WaitStep1"}));
}

TEST_F(StateMachineTest, MissingStatesFailWithTheMapsError) {
  StateMachine<Holder::eState> m;
  // Nothing is registered yet, so the lookup of state zero fails.
  EXPECT_THROW(m.Initialize(), engine::KeyNotFoundException);
  // A state may be registered without any actions; that is enough for Initialize.
  m.Register(Holder::eState::Loading);
  EXPECT_THROW(m.Register(Holder::eState::Loading), engine::ArgumentException);
  m.Initialize();
  // The new state is stored before its entry is looked up. Code that catches this exception finds
  // the machine in Wait, not back in Loading.
  EXPECT_THROW(m.GoNext(Holder::eState::Wait), engine::KeyNotFoundException);
  EXPECT_EQ(m.State(), Holder::eState::Wait) << "state already changed when the lookup failed";
  EXPECT_EQ(m.ToString(), "eState : Wait");
}

// Runner timing: each case is a state routine that yields one kind of value
// and records the frame in which it resumes.
TW_ENUM(eOne, Only)

using RunnerTiming = tw::test::RuntimeTest;

struct Timing {
  const char* name;
  // The routine gets pointers because it must read the frame number when it resumes, not when it
  // is created.
  engine::Routine (*make)(int* frame, int* resumed);
  int framesUntilResume;
};

// The co_return is what makes this a coroutine; it ends in its first step without yielding.
engine::Routine FinishAtOnce() { co_return; }
engine::Routine YieldNothing(int* f, int* r) {
  co_yield nullptr;
  *r = *f;
}
engine::Routine YieldBool(int* f, int* r) {
  co_yield true;
  *r = *f;
}
engine::Routine YieldNested(int* f, int* r) {
  co_yield FinishAtOnce();
  *r = *f;
}
engine::Routine YieldSatisfiedWait(int* f, int* r) {
  co_yield engine::WaitUntil([] { return true; });
  *r = *f;
}
// Even a wait of zero seconds costs one frame more than a bare yield: it resumes in frame 2, not
// 1.
engine::Routine YieldZeroSeconds(int* f, int* r) {
  co_yield engine::WaitForSeconds{0};
  *r = *f;
}

TEST_F(RunnerTiming, EachYieldKindCostsItsFrames) {
  const Timing cases[] = {
      {"nothing", YieldNothing, 1},
      {"bool", YieldBool, 1},
      {"nested routine finishing in its first step", YieldNested, 1},
      {"custom wait already satisfied", YieldSatisfiedWait, 1},
      {"seconds wait of 0", YieldZeroSeconds, 2},
  };
  for (const Timing& c : cases) {
    // Declared before the machine, so both outlive the routine that holds their addresses. The -1
    // means not resumed yet.
    int frame = 0, resumed = -1;
    StateMachine<eOne> m;
    m.RegisterCoroutine(eOne::Only, [&] { return c.make(&frame, &resumed); });
    m.Initialize();
    m.Update();  // the routine's first step: the yield
    // Stops after four frames, so a routine that never resumes leaves -1 and fails the comparison
    // instead of hanging. For a bare yield, the Update of frame 1 resumes it and stores 1.
    for (frame = 1; frame <= 4 && resumed < 0; ++frame) {
      Step();
      m.Update();
      if (resumed >= 0) break;
    }
    EXPECT_EQ(resumed, c.framesUntilResume) << c.name;
  }
}

// Binding by name.
class Idles : public engine::Reflectable {
  // The name Idle is also the tail of StartIdle, so a search by substring finds ExecuteStartIdle
  // for both states.
  TW_TYPE(Idles, engine::Reflectable)
  TW_NESTED_ENUM(eState, StartIdle, Idle, Silent)
  void ExecuteStartIdle() { T("ExecuteStartIdle"); }
  void EnterIdle() { T("EnterIdle"); }
  void ExecuteIdle() { T("ExecuteIdle"); }
  // Silent has an enter method but no execute method, and that leaves the state unregistered.
  void EnterSilent() {}
};

class EnterState : public engine::Reflectable {
  TW_TYPE(EnterState, engine::Reflectable)
  TW_NESTED_ENUM(eState, Enter)
  int calls = 0;
  // Not a coroutine itself: a call raises the counter at once, while Body traces its step only
  // when the returned routine is stepped. The name contains both Execute and Enter, so it matches
  // twice.
  engine::Routine Execute_Enter() {
    ++calls;
    return Body();
  }
  static engine::Routine Body() {
    T("step");
    co_return;
  }
};

class Loader1 : public engine::Reflectable {
  TW_TYPE(Loader1, engine::Reflectable)
  TW_NESTED_ENUM(eState, Loading)
  void Execute_Loading() { T("Execute_Loading"); }
};

class Loader2 : public engine::Reflectable {
  TW_TYPE(Loader2, engine::Reflectable)
  TW_NESTED_ENUM(eState, Loading)
  void ExecuteLoading() { T("ExecuteLoading"); }
};

class Dup : public engine::Reflectable {
  // A and B share the value 0, so binding the second name collides with the key of the first.
  TW_TYPE(Dup, engine::Reflectable)
  TW_NESTED_ENUM(eState, A, B = 0)
  void ExecuteA() {}
};

TEST_F(StateMachineTest, BindingFollowsTheSubstringRuleAndReportsSurprises) {
  Idles h;
  StateMachine<Idles::eState> m;
  StateMachineExtensions::AutoRegister(m, h);
  EXPECT_EQ(m.StateTable().count(static_cast<std::int32_t>(Idles::eState::Silent)), 0u) << "no Execute method: not registered";
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "`ExecuteSilent()` method is not found in `methodHolder` in Idles"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "`ExecuteIdle` is never called"));

  g_trace.clear();
  m.Initialize();  // StartIdle
  m.GoNext(Idles::eState::Idle);
  // Entering Idle runs its own EnterIdle but then ExecuteStartIdle, the execute method that the
  // substring rule picked. ExecuteIdle is left unbound, hence the warning checked above.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"ExecuteStartIdle", "EnterIdle", "ExecuteStartIdle"}));

}

TEST_F(StateMachineTest, ARoutineMethodNamedForEnterBindsAsEnterAndAsTheRoutine) {
  EnterState h;
  StateMachine<EnterState::eState> m;
  StateMachineExtensions::AutoRegister(m, h);
  g_trace.clear();
  m.Initialize();
  EXPECT_EQ(h.calls, 2) << "once as the enter action, once for the state's routine";
  // The state's routine is stepped here for the first time and traces its one step.
  m.Update();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"step"})) << "the enter action's routine was dropped unstepped";
}

TEST_F(StateMachineTest, UnderscoreAndPlainNamesBothBind) {
  Loader1 a;
  Loader2 b;
  StateMachine<Loader1::eState> ma;
  StateMachine<Loader2::eState> mb;
  StateMachineExtensions::AutoRegister(ma, a);
  StateMachineExtensions::AutoRegister(mb, b);
  g_trace.clear();
  ma.Initialize();
  mb.Initialize();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"Execute_Loading", "ExecuteLoading"}));
}

TEST_F(StateMachineTest, RepeatedEnumValuesCannotBeBound) {
  Dup d;
  StateMachine<Dup::eState> m;
  EXPECT_THROW(StateMachineExtensions::AutoRegister(m, d), engine::ArgumentException);
  EXPECT_THROW(StateMachineExtensions::AutoRegister(m, d), engine::ArgumentException) << "nothing was cached";
}

}  // namespace

TW_DEFINE_TYPE(Holder, "test.Holder") {
  TW_METHOD(EnterLoading);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExitLoading);
  TW_METHOD(EnterRun);
  TW_METHOD(ExecuteRun);
  TW_METHOD(ExitRun);
  TW_METHOD(Execute_Wait);
}
TW_DEFINE_TYPE(Idles, "test.Idles") {
  TW_METHOD(ExecuteStartIdle);
  TW_METHOD(EnterIdle);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterSilent);
}
TW_DEFINE_TYPE(EnterState, "test.EnterState") { TW_METHOD(Execute_Enter); }
TW_DEFINE_TYPE(Loader1, "test.Loader1") { TW_METHOD(Execute_Loading); }
TW_DEFINE_TYPE(Loader2, "test.Loader2") { TW_METHOD(ExecuteLoading); }
TW_DEFINE_TYPE(Dup, "test.Dup") { TW_METHOD(ExecuteA); }
