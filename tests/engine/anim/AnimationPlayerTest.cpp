/*
 * Plays short alpha ramps on a Fader through the Animation component and reads the alpha after
 * each fixed frame of 0.125 s. The tests add clips by name or set a default one, step the runtime,
 * and check the written values, the event calls and whether the player still runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTargets.h"
#include "tests/support/TestRuntime.h"

namespace {

using animtest::Fader;
using engine::AnimationClip;
using engine::GameObject;

// Builds a straight rise of alpha from 0 to 1 over "length" seconds, so the expected alpha is
// simply time / length. Both tangents equal the slope to keep it straight. An event, if named,
// sits at half the length, which must not be 0.
std::shared_ptr<AnimationClip> Ramp(float length, bool loop, const char* event = nullptr) {
  auto clip = std::make_shared<AnimationClip>();
  clip->loop = loop;
  engine::AnimationClipCurve c;
  c.type = "animtest.Fader";
  c.property = "alpha";
  float slope = 1 / length;
  c.curve = engine::AnimationCurve({engine::Keyframe(0, 0, slope, slope), engine::Keyframe(length, 1, slope, slope)});
  clip->curves.push_back(c);
  if (event) {
    engine::AnimationEvent e;
    e.time = length / 2;
    e.functionName = event;
    clip->events.push_back(e);
  }
  return clip;
}

class AnimationPlayer : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SetFrameDelta(0.125f);
    go = GameObject::Create("Actor");
    fader = go->AddComponent<Fader>();
    // The ramps never produce -1, so this value would show that no clip has written alpha yet.
    fader->alpha = -1;
    player = go->AddComponent<engine::Animation>();
  }
  GameObject* go = nullptr;
  Fader* fader = nullptr;
  engine::Animation* player = nullptr;
};

TEST_F(AnimationPlayer, PlaysAddedClipsByNameWithTheirEvents) {
  player->AddClip(Ramp(0.5f, false, "OnHit"), "Jump");
  player->AddClip(Ramp(0.25f, true), "Wave");
  EXPECT_EQ(player->GetClipCount(), 2);
  EXPECT_TRUE(player->Play("Jump"));
  EXPECT_TRUE(player->IsPlaying("Jump"));
  std::vector<float> alphas;
  // Each frame adds 0.125 / 0.5 = 0.25. The end is reached on the fourth frame; the fifth shows
  // that alpha stays at 1 and that the event does not fire again.
  for (int i = 0; i < 5; ++i) {
    Step();
    alphas.push_back(fader->alpha);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
  EXPECT_EQ(fader->calls, (std::vector<std::string>{"OnHit"}));
  EXPECT_FALSE(player->IsPlaying()) << "a clip that does not loop stops after its end";

  EXPECT_TRUE(player->Play("Wave"));
  Step(3);
  EXPECT_FLOAT_EQ(fader->alpha, 0.5f) << "0.375 s into a 0.25 s loop";
  EXPECT_TRUE(player->IsPlaying("Wave"));
  player->Stop("Jump");
  EXPECT_TRUE(player->IsPlaying()) << "stopping another clip changes nothing";
  player->Stop();
  // Had the loop gone on, this frame would have reached 0.5 s and changed alpha from its middle
  // value.
  Step();
  EXPECT_FLOAT_EQ(fader->alpha, 0.5f) << "stopped: nothing more is written";

  EXPECT_FALSE(player->Play("Missing"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no clip 'Missing'"));
}

TEST_F(AnimationPlayer, DefaultClipPlaysWhenTheObjectIsEnabled) {
  auto idle = Ramp(0.25f, true);
  idle->SetName("Idle");
  player->clip = idle;
  EXPECT_EQ(player->GetClip("Idle"), idle) << "the default clip is known by its name";
  // The object was already active when the clip was assigned, so it is switched off and on to
  // trigger the automatic start.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("Idle"));
  Step();
  EXPECT_FLOAT_EQ(fader->alpha, 0.5f);
  player->playAutomatically = false;
  go->SetActive(false);
  // Stopped while inactive, so that playback after the next enable could only come from an
  // automatic start.
  player->Stop();
  go->SetActive(true);
  EXPECT_FALSE(player->IsPlaying());

  // Replacing a clip under a name, and removing the playing one.
  player->AddClip(Ramp(0.5f, false), "Idle");
  EXPECT_NE(player->GetClip("Idle"), idle);
  // Started first, so that the removal hits a playing clip and must stop it as well as forget the
  // name.
  player->Play("Idle");
  player->RemoveClip("Idle");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->GetClip("Idle"), nullptr);
}

}  // namespace
