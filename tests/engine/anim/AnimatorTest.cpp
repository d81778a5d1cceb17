/*
 * Runs a small two-layer controller, loaded from JSON, on a Screen object with two children. Tests
 * set parameters or call Play, step frames of 0.0625 s, and read back the current state and what
 * the clips wrote to the Fader, the Panel and the Badge. Triggers are used up by the transition
 * they cause, while bools stay set. The last test needs no scene and checks how bad controller
 * text is reported.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTargets.h"
#include "tests/support/TestRuntime.h"

namespace {

using animtest::Fader;
using engine::Animator;
using engine::GameObject;

// A screen element: hidden at entry; "In" plays a 0.25 s entrance that moves
// the child Panel, switches the child Badge on half way and ends with an event,
// then idles; "Out" fades out over 0.3 s; "Jump_Idle" goes straight to Idle.
// A second layer steps the sprite frame in a loop.
constexpr const char* kInClip = R"({
  "length": 0.25,
  "curves": [
    {"type": "Fader", "property": "alpha", "keys": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.25, "value": 1, "inTangent": 4}]},
    {"path": "Panel", "type": "Transform", "property": "localPosition.x", "keys": [{"time": 0, "value": 100, "outTangent": -400}, {"time": 0.25, "value": 0, "inTangent": -400}]},
    {"path": "Panel", "type": "Transform", "property": "localEulerAngles.x", "keys": [{"time": 0, "value": 120}]},
    {"path": "Panel", "type": "Transform", "property": "localEulerAngles.y", "keys": [{"time": 0, "value": 30}]},
    {"path": "Badge", "type": "GameObject", "property": "activeSelf", "keys": [{"time": 0, "value": 0, "outTangent": "Infinity"}, {"time": 0.125, "value": 1}]}
  ],
  "events": [{"time": 0.25, "functionName": "OnHit"}, {"time": 0, "functionName": "OnBlink"}]
})";

// No length is given, so the last key at 0.3 s sets it. The tangents are -1 / 0.3, which makes the
// fade a straight line.
constexpr const char* kOutClip = R"({
  "curves": [{"type": "Fader", "property": "alpha", "keys": [{"time": 0, "value": 1, "inTangent": -3.3333333, "outTangent": -3.3333333}, {"time": 0.3, "value": 0, "inTangent": -3.3333333, "outTangent": -3.3333333}]}]
})";

// The transitions from any state name no source, so their triggers work wherever the first layer
// is; only Out is barred from restarting itself. In leaves for Idle by exit time alone, without a
// parameter. The Sprite layer names no default state and starts in its first one. Its frame curve
// climbs 3 in 0.25 s, hence the tangents of 12.
constexpr const char* kController = R"({
  "parameters": [{"name": "In"}, {"name": "Out"}, {"name": "Jump_Idle"}],
  "layers": [
    {
      "defaultState": "Hidden",
      "anyStateTransitions": [
        {"destination": "In", "conditions": [{"parameter": "In"}]},
        {"destination": "Out", "conditions": [{"parameter": "Out"}], "canTransitionToSelf": false},
        {"destination": "Idle", "conditions": [{"parameter": "Jump_Idle"}]}
      ],
      "states": [
        {"name": "Hidden", "clip": {"curves": [{"type": "Fader", "property": "alpha", "keys": [{"time": 0, "value": 0}]}]}},
        {"name": "In", "clip": "Clips/In", "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Idle", "clip": {"loop": true, "length": 1, "curves": [{"type": "Fader", "property": "alpha", "keys": [{"time": 0, "value": 1}]}]}},
        {"name": "Out", "clip": "Clips/Out"}
      ]
    },
    {
      "name": "Sprite",
      "states": [{"name": "Cycle", "clip": {"loop": true, "length": 0.25, "curves": [
        {"type": "Fader", "property": "frame", "keys": [{"time": 0, "value": 0, "outTangent": 12}, {"time": 0.25, "value": 3, "inTangent": 12}]}]}}]
    }
  ]
})";

class AnimatorTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The step divides the 0.25 s entrance into exactly four frames, and it is a binary fraction,
    // so the times add up without rounding error.
    SetFrameDelta(0.0625f);
    animtest::ClipSource clips;
    // Both clips must be in the source before the controller is parsed, because its states refer
    // to them by address.
    clips.clips["Clips/In"] = engine::AnimationClip::FromJson(kInClip, clips);
    clips.clips["Clips/In"]->SetName("In");
    clips.clips["Clips/Out"] = engine::AnimationClip::FromJson(kOutClip, clips);
    controller = engine::AnimatorController::FromJson(kController, clips, "Screen.json");
    ASSERT_TRUE(controller);

    root = GameObject::Create("Screen");
    // The curves find the children by these names as paths below the Animator's object, so they
    // must match the clip text.
    panel = GameObject::Create("Panel", root->transform());
    badge = GameObject::Create("Badge", root->transform());
    fader = root->AddComponent<Fader>();
    animator = root->AddComponent<Animator>();
    animator->controller = controller;
  }

  // Tries the first layer's state names in turn, and gives "?" when none matches.
  std::string State() const {
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* s : {"Hidden", "In", "Idle", "Out"})
      if (info.IsName(s)) return s;
    return "?";
  }
  float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  std::shared_ptr<engine::AnimatorController> controller;
  GameObject* root = nullptr;
  GameObject* panel = nullptr;
  GameObject* badge = nullptr;
  Fader* fader = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheEntranceFrameByFrameThenIdles) {
  Step();
  EXPECT_EQ(State(), "Hidden");
  EXPECT_EQ(fader->alpha, 0);

  animator->SetTrigger("In");
  struct Frame {
    const char* state;
    float normalized, alpha, panelX;
    bool badge;
  } frames[] = {
      {"In", 0.25f, 0.25f, 75, false}, {"In", 0.5f, 0.5f, 50, true}, {"In", 0.75f, 0.75f, 25, true},
      {"In", 1.0f, 1.0f, 0, true},     {"Idle", 0.0625f, 1, 0, true},
  };
  int n = 0;
  for (const Frame& f : frames) {
    Step();
    ++n;
    EXPECT_EQ(State(), f.state) << "frame " << n;
    EXPECT_NEAR(Normalized(), f.normalized, 1e-6f) << "frame " << n;
    EXPECT_NEAR(fader->alpha, f.alpha, 1e-5f) << "frame " << n;
    EXPECT_NEAR(panel->transform()->LocalPosition().x, f.panelX, 1e-3f) << "frame " << n;
    EXPECT_EQ(badge->ActiveSelf(), f.badge) << "frame " << n;
    if (n == 1) {
      EXPECT_FALSE(animator->GetBool("In")) << "the transition used the trigger up";
    }
  }
  // The clip lists OnHit before OnBlink, yet the calls come in order of time. "OnBlink end" shows
  // that the routine was resumed.
  EXPECT_EQ(fader->calls, (std::vector<std::string>{"OnBlink start", "OnBlink end", "OnHit"}))
      << "the event at 0 starts with the state; a routine method runs as a routine";

  // The Euler curves are applied together: the rotation is the one of (120, 30, 0).
  GameObject* reference = GameObject::Create("Reference");
  reference->transform()->SetLocalEulerAngles({120, 30, 0});
  glm::quat a = panel->transform()->LocalRotation(), b = reference->transform()->LocalRotation();
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; a magnitude of 1 means that both agree.
  EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, SecondLayerLoopsAndIntPropertiesRound) {
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    Step();
    frames.push_back(fader->frame);
  }
  // Each frame adds 12 * 0.0625 = 0.75. The fourth would reach 3 exactly at the loop's end and
  // wraps to 0 instead.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 0, 1})) << "0.75, 1.5, 2.25, wrap to 0, 0.75";
  auto info = animator->GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(info.IsName("Sprite.Cycle"));
  EXPECT_TRUE(info.loop);
  // Five frames make 0.3125 s, and 0.3125 / 0.25 = 1.25: one full pass and a quarter of the next.
  EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-6f) << "normalised time counts the passes";
}

TEST_F(AnimatorTest, TriggersAreIgnoredWhenUnknownAndWaitWhenUnused) {
  Step();
  animator->SetTrigger("Nope");
  animator->SetTrigger(12345);
  EXPECT_FALSE(animator->GetBool("Nope"));
  Step();
  EXPECT_EQ(State(), "Hidden");

  // Reset before the animator saw it: nothing happens.
  animator->SetTrigger("In");
  // Setting by name and resetting by hash must reach the same parameter.
  animator->ResetTrigger(Animator::StringToHash("In"));
  Step();
  EXPECT_EQ(State(), "Hidden");

  // Out may not restart itself: the second trigger waits, still set.
  animator->SetTrigger("Out");
  Step();
  EXPECT_EQ(State(), "Out");
  float before = Normalized();
  // The state must go on rather than restart: its normalised time rises from about 0.21 to 0.42,
  // and the trigger stays set because no transition used it.
  animator->SetTrigger("Out");
  Step();
  EXPECT_EQ(State(), "Out");
  EXPECT_GT(Normalized(), before);
  EXPECT_TRUE(animator->GetBool("Out"));

  // Out is still pending and is listed before Idle, but it may not enter itself, so the transition
  // to Idle is the one taken.
  animator->SetTrigger("Jump_Idle");
  Step();
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSpeedCanRunItBackwards) {
  // No frame has run yet: Play alone must enter the state and set its time.
  animator->Play("Out", 0, 0.5f);
  EXPECT_EQ(State(), "Out") << "Play acts at once";
  EXPECT_NEAR(Normalized(), 0.5f, 1e-6f);
  Step();
  // Half of 0.3 s is 0.15 s, and one frame brings it to 0.2125 s, so alpha is about 0.29.
  EXPECT_NEAR(fader->alpha, 1 - (0.15f + 0.0625f) / 0.3f, 1e-4f);

  float t = Normalized();
  animator->Play("Out");
  EXPECT_EQ(Normalized(), t) << "without a time the current state goes on";
  // A state can also be named with its layer, here the default name of a layer without one,
  // together with -1 as the layer index.
  animator->Play("Base Layer.Out", -1, 0);
  EXPECT_EQ(Normalized(), 0) << "with a time it restarts";

  animator->Play("Out", 0, 1);
  // From 0.3 s the time falls by 0.0625 s a frame: 0.2375, 0.175, 0.1125, 0.05, -0.0125, -0.075.
  // The fifth frame is already before the start, where alpha is held at 1 while the normalised
  // time goes on below 0.
  animator->SetSpeed(-1);
  std::vector<float> alphas;
  for (int i = 0; i < 6; ++i) {
    Step();
    alphas.push_back(fader->alpha);
  }
  // Stops before the sixth value, which equals the fifth and so no longer rises.
  for (size_t i = 1; i < 5; ++i) EXPECT_GT(alphas[i], alphas[i - 1]) << "backwards the fade rises";
  EXPECT_LT(Normalized(), 0);
  EXPECT_FLOAT_EQ(alphas[4], 1) << "held at the start";
  EXPECT_FLOAT_EQ(alphas[5], 1);

  animator->Play("Nowhere");
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no state to play"));
  EXPECT_EQ(State(), "Out");
}

TEST_F(AnimatorTest, ReEnablingRestartsAtTheEntryStateWithFreshParameters) {
  animator->SetTrigger("In");
  // Four frames play the entrance, the fifth enters Idle and the sixth stays there.
  Step(6);
  EXPECT_EQ(State(), "Idle");
  root->SetActive(false);
  animator->SetTrigger("Out");  // lost: parameters reset on enable
  Step();
  root->SetActive(true);
  // Checked before any Step, so enabling itself must reset the state.
  EXPECT_EQ(State(), "Hidden");
  EXPECT_FALSE(animator->GetBool("Out"));
  Step();
  EXPECT_EQ(State(), "Hidden");
  EXPECT_EQ(fader->alpha, 0);

  // A copy plays on its own from its entry state.
  GameObject* copy = engine::Instantiate(*root);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->controller, controller);
  copied->SetTrigger("In");
  Step();
  EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("In"));
  EXPECT_EQ(State(), "Hidden");
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBothWays) {
  animtest::ClipSource none;
  // Replaces the fixture's controller before the first frame, so none of its states has been
  // played.
  animator->controller = engine::AnimatorController::FromJson(R"({
    "parameters": [{"name": "Open", "type": "Bool", "defaultBool": false}],
    "layers": [{"states": [
      {"name": "Closed", "transitions": [{"destination": "Opened", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
      {"name": "Opened", "transitions": [{"destination": "Closed", "conditions": [{"parameter": "Open", "mode": "IfNot"}]}]}
    ]}]
  })", none);
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed")) << "the first state is the entry";
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f, 0) << "a state without a clip lasts 1 s";
  animator->SetBool("Open", true);
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
  // Open stays true, and the only way out of Opened needs it false; were the bool used up like a
  // trigger, the state would fall back to Closed.
  Step(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opened")) << "a bool is not used up";
  animator->SetBool(Animator::StringToHash("Open"), false);
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST_F(AnimatorTest, MissingTargetsAndReceiversAreReportedOnce) {
  GameObject::Destroy(badge);
  // Destroy takes effect later, so a frame passes before the entrance looks for the Badge.
  Step();
  animator->SetTrigger("In");
  Step(6);
  // A second entrance meets the same missing child again; without it, the count of 1 would not
  // show that repeats are silent.
  animator->SetTrigger("In");
  Step(6);
  int warnings = 0;
  for (const auto& t : log->Texts(engine::LogLevel::Warning)) warnings += t.find("no GameObject at 'Badge'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(fader->alpha, 1) << "the other curves still play";

  // The event's receiver goes at once, without waiting for a frame. From here on the fader pointer
  // must not be used.
  engine::Object::DestroyImmediate(fader);
  animator->SetTrigger("In");
  // Four frames bring the entrance to 0.25 s, where OnHit is due.
  Step(4);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "animation event 'OnHit' on 'Screen' has no receiver"));
}

TEST(AnimatorControllerJson, BadTextGivesNoControllerAndAnError) {
  // This test has no fixture, so it captures the log itself, and does so before the parsing that
  // writes to it.
  engine::LogCapture log;
  animtest::ClipSource none;
  EXPECT_EQ(engine::AnimatorController::FromJson("{not json", none, "Broken.json"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AnimatorController: not valid JSON: "));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(Broken.json)"));
  // An unknown clip address is milder than broken text: the controller is still built, its state
  // has a null clip, and a warning names the address.
  auto c = engine::AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "A", "clip": "Nowhere"}]}]})", none);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->layers[0].states[0].clip, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "asset 'Nowhere'"));
}

}  // namespace
