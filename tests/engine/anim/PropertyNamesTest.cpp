/*
 * Looks up animatable properties by string name and checks that a write through the found property
 * reaches the live object and reads back. Transform is found through the type registry and
 * GameObject through its own static type. In both cases the property is a set and get pair that
 * takes the object and a plain number, so vector axes and an on/off switch are driven the same
 * way.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/TestRuntime.h"

namespace {

class PropertyNames : public tw::test::RuntimeTest {};

TEST_F(PropertyNames, TransformAxesAndActiveSelfAreAnimatable) {
  auto* go = engine::GameObject::Create("Node");
  engine::Transform* t = go->transform();
  const engine::TypeInfo* type = engine::TypeRegistry::Find("Transform");
  ASSERT_TRUE(type);
  struct Case {
    const char* name;
    float value;
    engine::Vector3 (engine::Transform::*read)() const;
    // Index into the vector that read returns, so a write is checked through the ordinary getter
    // as well as through the property's own get.
    int axis;
  } cases[] = {
      {"localPosition.x", 4, &engine::Transform::LocalPosition, 0},
      {"localPosition.y", -2, &engine::Transform::LocalPosition, 1},
      {"localPosition.z", 7, &engine::Transform::LocalPosition, 2},
      {"localScale.x", 2, &engine::Transform::LocalScale, 0},
      {"localScale.y", 3, &engine::Transform::LocalScale, 1},
      {"localScale.z", 0.5f, &engine::Transform::LocalScale, 2},
      {"localEulerAngles.z", 45, &engine::Transform::LocalEulerAngles, 2},
      {"localEulerAngles.x", 30, &engine::Transform::LocalEulerAngles, 0},
      {"localEulerAngles.y", 60, &engine::Transform::LocalEulerAngles, 1},
  };
  // All rows run on one transform without a reset. The position check after the loop relies on
  // this: (4, -2, 7) comes out only if the y and z writes kept what the earlier rows had set.
  for (const auto& c : cases) {
    const engine::PropertyInfo* p = type->FindProperty(c.name);
    ASSERT_TRUE(p) << c.name;
    p->set(*t, c.value);
    EXPECT_NEAR(((*t).*c.read)()[c.axis], c.value, 1e-4f) << c.name;
    EXPECT_NEAR(p->get(*t), c.value, 1e-4f) << c.name;
  }
  EXPECT_EQ(t->LocalPosition(), engine::Vector3(4, -2, 7)) << "one axis leaves the others";

  const engine::PropertyInfo* active = engine::GameObject::StaticType().FindProperty("activeSelf");
  ASSERT_TRUE(active);
  // The switch is written as a number: 0 turns the object off, 1 turns it on, and get gives 1
  // back.
  active->set(*go, 0);
  EXPECT_FALSE(go->ActiveSelf());
  active->set(*go, 1);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(active->get(*go), 1);
}

}  // namespace
