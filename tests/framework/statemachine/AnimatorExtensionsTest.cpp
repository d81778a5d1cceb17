/*
 * Drives the show and hide helpers of an animator through a small controller, frame by frame. The
 * helpers set and clear triggers, the controller moves between states, and its clips write to the
 * alpha of a test component, which shows how far a clip has played. The waiting helpers are
 * routines: a host object runs them, or the test steps them by hand. Within a frame routines run
 * before the animation, so they notice the end of a state one frame after it was played.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Animator;
using engine::GameObject;

// The target of the clips. Alpha starts at -1, a number that no clip writes, so a reading of 0 or
// more proves that a clip has run.
struct Panel : engine::Behaviour {
  TW_TYPE(Panel, engine::Behaviour)
  float alpha = -1;
};

// Runs the routines from an object of its own, because OutWait switches the animated object off
// while its routine is still being followed.
struct Host : engine::Behaviour {
  TW_TYPE(Host, engine::Behaviour)
};

// Hidden at entry; In (0.25 s) then Idle; Out (0.3 s, the length of the wait
// of OutWait); Long lasts 10 s.
constexpr const char* kController = R"({
  "parameters": [{"name": "In"}, {"name": "Out"}, {"name": "Jump_Idle"}],
  "layers": [{
    "defaultState": "Hidden",
    "anyStateTransitions": [
      {"destination": "In", "conditions": [{"parameter": "In"}]},
      {"destination": "Out", "conditions": [{"parameter": "Out"}]},
      {"destination": "Idle", "conditions": [{"parameter": "Jump_Idle"}]}
    ],
    "states": [
      {"name": "Hidden", "clip": {"curves": [{"type": "fwtest.Panel", "property": "alpha", "keys": [{"time": 0, "value": 0}]}]}},
      {"name": "In", "clip": {"curves": [{"type": "fwtest.Panel", "property": "alpha", "keys": [
        {"time": 0, "value": 0, "outTangent": 4}, {"time": 0.25, "value": 1, "inTangent": 4}]}]},
       "transitions": [{"destination": "Idle", "hasExitTime": true}]},
      {"name": "Idle", "clip": {"loop": true, "length": 1, "curves": [{"type": "fwtest.Panel", "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}},
      {"name": "Out", "clip": {"curves": [{"type": "fwtest.Panel", "property": "alpha", "keys": [
        {"time": 0, "value": 1, "outTangent": -3.3333333}, {"time": 0.3, "value": 0, "inTangent": -3.3333333}]}]}},
      {"name": "Long", "clip": {"length": 10}}
    ]
  }]
})";

class AnimatorExtensionsTest : public tw::test::RuntimeTest {
 protected:
  // The base set-up comes first, since the frame time and the objects belong to the runtime it
  // prepares. A frame is 1/16 s, which binary floats hold exactly, so summed times do not drift.
  void SetUp() override {
    RuntimeTest::SetUp();
    SetFrameDelta(0.0625f);
    element = GameObject::Create("Element");
    panel = element->AddComponent<Panel>();
    animator = element->AddComponent<Animator>();
    animator->controller = engine::AnimatorController::FromJson(kController, engine::SerializeContext::Default());
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  std::string State() const {
    // The state info is asked about one name after another, so a state added to the controller has
    // to be added to this list or it is reported as "?".
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* s : {"Hidden", "In", "Idle", "Out", "Long"})
      if (info.IsName(s)) return s;
    return "?";
  }
  float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  // Runs the routine on the host's scheduler.
  engine::Coroutine Start(engine::Routine routine) { return host->StartCoroutine(std::move(routine)); }
  static bool Done(const engine::Coroutine& c) {
    // A coroutine handle does not own its routine. When the scheduler has already dropped it, lock
    // gives null, and that counts as finished.
    auto r = c.lock();
    return !r || r->finished;
  }
  // Steps a routine by hand once a frame; the number of steps it took.
  int StepsToFinish(engine::Routine& r) {
    // The routine moves before the frame does, in the scheduler's order. The result counts the
    // MoveNext call that returned false, so a routine that waits once gives 2; -1 means it was
    // still running after 100 calls.
    for (int n = 1; n <= 100; ++n) {
      if (!r.MoveNext()) return n;
      Step();
    }
    return -1;
  }

  GameObject* element = nullptr;
  Panel* panel = nullptr;
  Animator* animator = nullptr;
  Host* host = nullptr;
};

TEST_F(AnimatorExtensionsTest, TriggerHashesAreThoseOfTheNames) {
  // The tests set triggers by name and read them by hash, which works only while these constants
  // match the names in the controller.
  EXPECT_EQ(AnimatorExtensions::In_Hash, Animator::StringToHash("In"));
  EXPECT_EQ(AnimatorExtensions::Out_Hash, Animator::StringToHash("Out"));
  EXPECT_EQ(AnimatorExtensions::Jump_Idle_Hash, Animator::StringToHash("Jump_Idle"));
}

TEST_F(AnimatorExtensionsTest, InThenOutWaitFrameByFrame) {
  element->SetActive(false);
  // Leaves a rival trigger pending. The frames below show In running through to Idle, with no move
  // to Out.
  animator->SetTrigger("Out");
  AnimatorExtensions::In(animator);
  EXPECT_TRUE(element->ActiveSelf()) << "In activates the object first";
  EXPECT_TRUE(animator->GetBool(AnimatorExtensions::In_Hash)) << "so the trigger reaches the animator";
  struct Frame {
    const char* state;
    float normalized, alpha;
  } in[] = {{"In", 0.25f, 0.25f}, {"In", 0.5f, 0.5f}, {"In", 0.75f, 0.75f}, {"In", 1, 1}, {"Idle", 0.0625f, 1}};
  for (const auto& f : in) {
    Step();
    EXPECT_EQ(State(), f.state);
    EXPECT_NEAR(Normalized(), f.normalized, 1e-6f);
    EXPECT_NEAR(panel->alpha, f.alpha, 1e-5f);
  }

  engine::Coroutine outWait = Start(AnimatorExtensions::OutWait(animator));
  EXPECT_TRUE(animator->GetBool(AnimatorExtensions::Out_Hash)) << "the first step sets Out at once";
  // Out plays 0.3 s while OutWait waits 0.3 s; the object goes off only once
  // the state's normalised time has reached 1.
  struct OutFrame {
    float normalized;
    bool active, done;
  } out[] = {{0.0625f / 0.3f, true, false}, {0.125f / 0.3f, true, false}, {0.1875f / 0.3f, true, false},
             {0.25f / 0.3f, true, false},   {0.3125f / 0.3f, true, false}, {0.3125f / 0.3f, false, true}};
  // 0.3 s is 4.8 frames, so the fifth frame passes the end at 0.3125 s. In the sixth the routine
  // sees this and switches the object off before the animation step, which is why the normalized
  // time does not move any more.
  int frame = 0;
  for (const auto& f : out) {
    Step();
    ++frame;
    EXPECT_EQ(State(), "Out") << "frame " << frame;
    EXPECT_NEAR(Normalized(), f.normalized, 1e-5f) << "frame " << frame;
    EXPECT_EQ(element->ActiveSelf(), f.active) << "frame " << frame;
    EXPECT_EQ(Done(outWait), f.done) << "frame " << frame;
  }
  EXPECT_EQ(panel->alpha, 0) << "the fade played to its end";

  // The next In restarts the element from its entry state.
  AnimatorExtensions::In(animator);
  // In has only set the trigger so far; the transition is taken in the next step.
  EXPECT_EQ(State(), "Hidden");
  Step();
  EXPECT_EQ(State(), "In");
}

TEST_F(AnimatorExtensionsTest, WaitAnimationEndTimeEndsInTheFrameTheStateReachesItsEnd) {
  AnimatorExtensions::In(animator);
  Step();
  EXPECT_EQ(State(), "In");
  engine::Coroutine wait = Start(AnimatorExtensions::WaitAnimationEnd_Time(animator));
  std::vector<float> seen;
  // The cap keeps a routine that fails to finish from hanging the test. The values seen are 0.5,
  // 0.75, 1 and then the start of Idle.
  while (!Done(wait) && seen.size() < 20) {
    Step();
    seen.push_back(Normalized());
  }
  // Routines run before the frame's animation step: the routine sees the end
  // (1) in the frame after the one that played it, and ends there.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
  EXPECT_EQ(State(), "Idle");

  // A state already at its end still costs one frame.
  animator->Play("Out", 0, 1);
  auto ended = AnimatorExtensions::WaitAnimationEnd_Time(animator);
  EXPECT_TRUE(AnimatorExtensions::IsAnimationEnd_Time(animator));
  // The first call waits although the state is complete, and the second one ends.
  EXPECT_EQ(StepsToFinish(ended), 2);
}

TEST_F(AnimatorExtensionsTest, WaitsEndAtTheLimitTime) {
  // Long lasts 10 s, so the state cannot end by itself within these steps and only the limit can
  // finish the routine.
  animator->Play("Long");
  auto limited = AnimatorExtensions::WaitAnimationEnd_Time(animator, 0.25f);
  EXPECT_EQ(StepsToFinish(limited), 8) << "ends in the step after the summed time exceeds the limit";
  // The animator is still in Long, so waiting for Idle can finish only through the limit as well.
  auto state = AnimatorExtensions::WaitAnimationEnd_State(animator, "Idle", 0.25f);
  EXPECT_EQ(StepsToFinish(state), 8);

  auto byName = AnimatorExtensions::WaitAnimationEnd_State(animator, "Idle");
  EXPECT_TRUE(byName.MoveNext());
  Step();
  EXPECT_TRUE(byName.MoveNext());
  animator->Play("Idle");
  // Play changes the current state at once, so the routine ends without another frame in between.
  EXPECT_FALSE(byName.MoveNext());
}

TEST_F(AnimatorExtensionsTest, OutKeepsTheObjectJumpIdleAndReset) {
  AnimatorExtensions::In(animator);
  AnimatorExtensions::Out(animator);
  EXPECT_FALSE(animator->GetBool("In")) << "Out clears a pending In";
  Step();
  EXPECT_EQ(State(), "Out");

  engine::Coroutine keep = Start(AnimatorExtensions::OutWait(animator, false));
  // Eight frames are 0.5 s, well past the 0.3 s fade, so an object that is still on was left on
  // deliberately.
  Step(8);
  EXPECT_TRUE(Done(keep));
  EXPECT_TRUE(element->ActiveSelf()) << "isDisable false leaves the object on";

  // Both triggers are pending together, and Jump_Idle has to clear them, or one of them could pull
  // the animator out of Idle again.
  animator->SetTrigger("In");
  animator->SetTrigger("Out");
  AnimatorExtensions::Jump_Idle(animator);
  EXPECT_FALSE(animator->GetBool("In"));
  EXPECT_FALSE(animator->GetBool("Out"));
  Step();
  EXPECT_EQ(State(), "Idle");

  AnimatorExtensions::Reset(animator);
  // No frame has passed: Reset itself puts the animator back to its entry state.
  EXPECT_EQ(State(), "Hidden") << "restarted at the entry state";
  element->SetActive(false);
  animator->Play("Idle");
  AnimatorExtensions::Reset(animator);
  EXPECT_FALSE(element->ActiveSelf()) << "an inactive object is left alone";
  EXPECT_EQ(State(), "Idle");

  engine::Coroutine inWait = Start(AnimatorExtensions::InWait(animator));
  // The first part of the routine runs inside StartCoroutine, so the element is already on before
  // any frame.
  EXPECT_TRUE(element->ActiveSelf());
  Step(5);
  EXPECT_FALSE(Done(inWait));
  Step();
  EXPECT_TRUE(Done(inWait)) << "0.3 s at 1/16 s a frame, then the frame after";
}

TEST_F(AnimatorExtensionsTest, AnAbsentAnimatorIsANullReference) {
  EXPECT_THROW(AnimatorExtensions::In(nullptr), engine::NullReferenceException);
  EXPECT_THROW(AnimatorExtensions::Out(nullptr), engine::NullReferenceException);
  EXPECT_THROW(AnimatorExtensions::Jump_Idle(nullptr), engine::NullReferenceException);
  EXPECT_THROW(AnimatorExtensions::Reset(nullptr), engine::NullReferenceException);
  EXPECT_THROW(AnimatorExtensions::IsAnimationEnd_Time(nullptr), engine::NullReferenceException);
  // Creating the routine does not touch the animator. Its body begins with the first MoveNext, so
  // the error appears there and not at the call, unlike the plain helpers above.
  auto wait = AnimatorExtensions::WaitAnimationEnd_Time(nullptr);
  EXPECT_THROW(wait.MoveNext(), engine::NullReferenceException) << "at the first step";
  auto out = AnimatorExtensions::OutWait(nullptr);
  EXPECT_THROW(out.MoveNext(), engine::NullReferenceException);
}

}  // namespace

// Both names are keys used by kController: its curves find this component through "fwtest.Panel"
// and the field through "alpha", so renaming either one means changing the JSON as well.
TW_DEFINE_TYPE(Panel, "fwtest.Panel") {
  t.Property("alpha", [](const Panel& p) { return p.alpha; }, [](Panel& p, float v) { p.alpha = v; });
}
TW_DEFINE_TYPE(Host, "fwtest.Host") {}
