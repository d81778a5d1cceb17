/*
 * Checks the transform hierarchy on a live runtime: local values set on parents and children must
 * give the right world values, and changes of parent or sibling order must show in lookups,
 * indices and the active state. The tests build small trees of game objects and read them back
 * directly, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace {

using Transforms = tw::test::RuntimeTest;

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldValuesFollowTheParentChain) {
  auto* p = engine::GameObject::Create("p")->transform();
  auto* c = engine::GameObject::Create("c", p)->transform();
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalScale({2, 2, 2});
  p->SetLocalEulerAngles({0, 0, 90});
  // Scale applies first, then rotation, then position: (1,0,0) doubles to (2,0,0), turns 90
  // degrees to (0,2,0) and moves to (10,2,0).
  c->SetLocalPosition({1, 0, 0});
  ExpectNear(c->Position(), {10, 2, 0});
  ExpectNear(c->InverseTransformPoint(c->Position()), {0, 0, 0});
  ExpectNear(p->TransformPoint({1, 0, 0}), {10, 2, 0});

  // Passing true keeps the world pose, so the local scale takes over the lost parent's factor of
  // 2.
  c->SetParent(nullptr, true);
  ExpectNear(c->Position(), {10, 2, 0});
  ExpectNear(c->LocalScale(), {2, 2, 2});
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
  auto* t = engine::GameObject::Create("t")->transform();
  // 270 must come back as 270, not as the equivalent -90.
  for (engine::Vector3 e : {engine::Vector3(10, 20, 30), engine::Vector3(0, 0, 270), engine::Vector3(45, 0, 0)}) {
    t->SetLocalEulerAngles(e);
    ExpectNear(t->LocalEulerAngles(), e);
  }
}

TEST_F(Transforms, SiblingOrderFindAndCycles) {
  auto* root = engine::GameObject::Create("root")->transform();
  auto* a = engine::GameObject::Create("a", root)->transform();
  auto* b = engine::GameObject::Create("b", root)->transform();
  auto* deep = engine::GameObject::Create("deep", b)->transform();
  EXPECT_EQ(root->Find("b/deep"), deep);
  EXPECT_EQ(root->Find("a/deep"), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);

  root->SetParent(deep);
  EXPECT_EQ(root->Parent(), nullptr) << "a cycle is refused";
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "descendant"));
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDisables) {
  struct B : engine::Behaviour {
    int disabled = 0;
    void OnDisable() override { ++disabled; }
  };
  auto* off = engine::GameObject::Create("off");
  off->SetActive(false);
  auto* go = engine::GameObject::Create("go");
  auto* b = go->AddComponent<B>();
  // go stays active itself; the inactive parent alone triggers OnDisable.
  go->transform()->SetParent(off->transform());
  EXPECT_EQ(b->disabled, 1);
  EXPECT_FALSE(go->ActiveInHierarchy());
}

}  // namespace
