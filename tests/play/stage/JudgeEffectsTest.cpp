// The judge pillar and the touch particle: set-up, fade and their return to the pool.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "masterdata/settings/FxSO.h"
#include "masterdata/settings/LaneSO.h"
#include "play/stage/JudgePiller.h"
#include "play/stage/JudgePointFx.h"
#include "play/stage/TouchParticle.h"
#include "tests/support/TestRuntime.h"

namespace {

class JudgeEffectsTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SO::FxSO& fx = *SO::FxSO::Ins();
    // Alpha falls linearly from 1 to 0 over the display time.
    fx.PillerAlphaCurve = engine::AnimationCurve({engine::Keyframe(0, 1, -1, -1), engine::Keyframe(1, 0, -1, -1)});
    fx.PillerColor = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1),
                      engine::Color(1, 1, 0, 1)};
    SetFrameDelta(1.0f / 32.0f);
  }
  void TearDown() override {
    engine::Object::DestroyImmediate(SO::FxSO::Ins());
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    RuntimeTest::TearDown();
  }
  JudgePiller* MakePiller() {
    engine::GameObject* object = engine::GameObject::Create("Piller");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(10, 10), {0, 0, 10, 10});
    renderer->size = {1, 4};
    auto* piller = object->AddComponent<JudgePiller>();
    piller->Renderer = renderer;
    piller->OnReturn(engine::Action([this, object] {
      ++returns;
      object->SetActive(false);
    }));
    return piller;
  }
  int returns = 0;
};

TEST_F(JudgeEffectsTest, APillerFadesAlongItsCurveAndReturnsAfterItsTime) {
  JudgePiller* piller = MakePiller();
  piller->SetWidth(ID::JudgeID::Just, ID::LaneID::Center, 0, 864);
  EXPECT_EQ(piller->Renderer->color, engine::Color(0, 0, 1, 1)) << "the colour of Just, at the curve's start";
  // Three frames of 1/32 s stay below the display time of 0.1 s; the fourth reaches it.
  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_FLOAT_EQ(piller->Timer, frame / 32.0f);
    EXPECT_NEAR(piller->Renderer->color.a, 1.0f - frame / 32.0f / 0.1f, 1e-5f);
    EXPECT_EQ(returns, 0);
  }
  Step();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(piller->Renderer->color.a, 0.0f);
}

TEST_F(JudgeEffectsTest, APillerLiesAcrossItsPartOfTheLane) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  JudgePiller* piller = MakePiller();
  struct Case {
    ID::LaneID lane;
    int start, width;
    // Where the pillar spans across its lane, in world units.
    float from, to;
  };
  const Case cases[] = {{ID::LaneID::Center, 0, 864, -105, 105},
                        {ID::LaneID::Center, 216, 432, -105 + 52.5f, -105 + 157.5f},
                        {ID::LaneID::Left, 432, 432, 50, 100},
                        {ID::LaneID::Right, 0, 216, 0, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane.ToString());
    piller->SetWidth(ID::JudgeID::Miss, c.lane, c.start, c.width);
    engine::Bounds bounds = piller->Renderer->GetBounds();
    if (c.lane.IsGround()) {
      EXPECT_NEAR(bounds.min().x, c.from, 1e-3f);
      EXPECT_NEAR(bounds.max().x, c.to, 1e-3f);
      EXPECT_NEAR(bounds.center.y, 0.0f, 1e-3f);
    } else {
      EXPECT_NEAR(bounds.min().y, c.from, 1e-3f);
      EXPECT_NEAR(bounds.max().y, c.to, 1e-3f);
      EXPECT_NEAR(bounds.center.x, c.lane == ID::LaneID::Left ? -lanes.TotalWidth() / 2 : lanes.TotalWidth() / 2,
                  1e-3f);
    }
  }
}

TEST_F(JudgeEffectsTest, AParticlePlaysWhenOnAndReturnsAfterMoreThanItsTime) {
  SetFrameDelta(0.25f);
  engine::GameObject* object = engine::GameObject::Create("Particle");
  object->SetActive(false);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  auto* particle = object->AddComponent<TouchParticle>();
  particle->_particle = system;
  particle->OnReturn(engine::Action([this, object] {
    ++returns;
    object->SetActive(false);
  }));
  object->SetActive(true);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(particle->DeleteTimer, 0.0f);
  Step(8);  // exactly 2 s: not yet
  EXPECT_EQ(particle->DeleteTimer, 2.0f);
  EXPECT_EQ(returns, 0);
  Step();
  EXPECT_EQ(returns, 1);
  // Rented again, it starts over.
  object->SetActive(true);
  EXPECT_EQ(particle->DeleteTimer, 0.0f);
}

TEST_F(JudgeEffectsTest, TheOwnerRentsPlacesAndResetsItsEffects) {
  engine::GameObject* object = engine::GameObject::Create("JudgePointFx");
  object->transform()->SetPosition({0, 0, 10});
  object->SetActive(false);
  auto* fx = object->AddComponent<JudgePointFx>();
  JudgePiller* piller = MakePiller();
  piller->transform()->SetParent(object->transform());
  piller->OnReturn(engine::Action());
  piller->gameObject()->SetActive(false);
  fx->Piller = piller;
  for (size_t i = 0; i < 4; ++i) {
    engine::GameObject* particle = engine::GameObject::Create("Particle", object->transform());
    particle->SetActive(false);
    auto* touch = particle->AddComponent<TouchParticle>();
    touch->_particle = particle->AddComponent<engine::ParticleSystem>();
    fx->Particles[i] = touch;
  }
  object->SetActive(true);

  JudgePiller* rented = fx->CreateJudgePiller(ID::JudgeID::Miss, ID::LaneID::Center, 0, 0);
  EXPECT_NE(rented, piller) << "a clone of the template";
  EXPECT_TRUE(rented->gameObject()->ActiveSelf());
  EXPECT_EQ(rented->Renderer->color, engine::Color(1, 0, 0, 1));
  TouchParticle* great = fx->Create(JudgePointFx::FxKind::TapGreat, 30, 40, 99);
  EXPECT_TRUE(great->gameObject()->ActiveSelf());
  EXPECT_EQ(great->transform()->Parent(), object->transform());
  EXPECT_EQ(great->transform()->Position(), engine::Vector3(30, 40, 0)) << "z is not used";
  EXPECT_TRUE(great->Particle()->IsPlaying());
  fx->Create(JudgePointFx::FxKind::TouchPoint, 0, 0, 0);
  EXPECT_EQ(fx->ParticlePool(JudgePointFx::FxKind::TapGreat).RentObjects().size(), 1u);
  EXPECT_EQ(fx->ParticlePool(JudgePointFx::FxKind::TouchPoint).RentObjects().size(), 1u);

  fx->Reset();
  EXPECT_FALSE(rented->gameObject()->ActiveSelf());
  EXPECT_FALSE(great->gameObject()->ActiveSelf());
  EXPECT_TRUE(fx->PillerPool().RentObjects().empty());
  // A pillar that has shown for its time goes back by itself.
  JudgePiller* again = fx->CreateJudgePiller(ID::JudgeID::JustPlus, ID::LaneID::Left, 0, 864);
  EXPECT_EQ(again, rented) << "the idle one";
  Step(4);
  EXPECT_TRUE(fx->PillerPool().RentObjects().empty());
}

}  // namespace
