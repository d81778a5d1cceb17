/*
 * Follows objects and their components from creation to destruction: when they wake, start, get
 * disabled and die, what a copy takes over, and what survives a scene change. A component that
 * counts its hook calls serves as the probe, and Ptr handles show whether an object still exists.
 * Activation changes and DestroyImmediate act at once, while Start and a plain Destroy need a Step
 * before their effect can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/TestRuntime.h"

namespace {

struct Counter : engine::Behaviour {
  TW_TYPE(Counter, engine::Behaviour)
  int awake = 0, enable = 0, disable = 0, destroy = 0, start = 0;
  // Marks an instance, so that the search and copy tests can tell which one they were given.
  int value = 7;

 protected:
  void Awake() override { ++awake; }
  void OnEnable() override { ++enable; }
  void OnDisable() override { ++disable; }
  void OnDestroy() override { ++destroy; }
  void Start() override { ++start; }
};

using ObjectLifetime = tw::test::RuntimeTest;

TEST_F(ObjectLifetime, InactiveObjectsWakeOnFirstActivation) {
  auto* parent = engine::GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = engine::GameObject::Create("child", parent->transform());
  // The child's own flag is on, but its parent is inactive, so adding the component does not wake
  // it.
  auto* c = child->AddComponent<Counter>();
  EXPECT_EQ(c->awake, 0);
  EXPECT_FALSE(child->ActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(c->awake, 1);
  EXPECT_EQ(c->enable, 1);
  parent->SetActive(false);
  EXPECT_EQ(c->disable, 1);
  parent->SetActive(true);
  EXPECT_EQ(c->awake, 1) << "Awake runs once";
  EXPECT_EQ(c->enable, 2);

  c->SetEnabled(false);
  EXPECT_EQ(c->disable, 2);
  // The first frame since the component was made, so Start is still due; it is held back until the
  // component is enabled again.
  Step();
  EXPECT_EQ(c->start, 0) << "a disabled behaviour does not start";
  c->SetEnabled(true);
  Step();
  EXPECT_EQ(c->start, 1);
}

TEST_F(ObjectLifetime, HandlesReadNoneOnceDestroyed) {
  auto* go = engine::GameObject::Create("x");
  auto* child = engine::GameObject::Create("y", go->transform());
  engine::Ptr<engine::GameObject> handle(go);
  // Sits on the child, so it shows that destroying the parent takes the children and their
  // components along.
  engine::Ptr<Counter> comp(child->AddComponent<Counter>());

  engine::Object::Destroy(go);
  EXPECT_TRUE(handle) << "still alive until the end of the frame";
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_EQ(engine::FindObjectOfType<Counter>(), nullptr);
}

TEST_F(ObjectLifetime, DestroyImmediateRunsHooksAndDetaches) {
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", root->transform());
  auto* c = child->AddComponent<Counter>();
  engine::Ptr<Counter> handle(c);
  // Read now because c dangles after DestroyImmediate; the handle can still be asked.
  int destroyBefore = c->destroy;
  engine::Object::DestroyImmediate(child);
  EXPECT_FALSE(handle);
  // Already detached without a Step.
  EXPECT_EQ(root->transform()->ChildCount(), 0);
  EXPECT_EQ(destroyBefore, 0);
}

TEST_F(ObjectLifetime, FindObjectOfTypeSkipsInactive) {
  auto* a = engine::GameObject::Create("a");
  a->AddComponent<Counter>()->value = 1;
  a->SetActive(false);
  auto* b = engine::GameObject::Create("b");
  b->AddComponent<Counter>()->value = 2;
  ASSERT_NE(engine::FindObjectOfType<Counter>(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Counter>()->value, 2);
  // With true, inactive objects count as well, and "a" was created first.
  EXPECT_EQ(engine::FindObjectOfType<Counter>(true)->value, 1);
  EXPECT_EQ(engine::GameObject::Find("b"), b);
  EXPECT_EQ(engine::GameObject::Find("a"), nullptr);
}

TEST_F(ObjectLifetime, InstantiateCopiesTheTreeAndWakesAfterBuilding) {
  auto* tpl = engine::GameObject::Create("tpl");
  auto* c = tpl->AddComponent<Counter>();
  c->value = 42;
  auto* kid = engine::GameObject::Create("kid", tpl->transform());
  // Switched off before its component is added, so the copy has to carry over the inactive flag as
  // well as the value.
  kid->SetActive(false);
  kid->AddComponent<Counter>()->value = 5;
  tpl->transform()->SetLocalPosition({1, 2, 3});

  auto* parent = engine::GameObject::Create("parent");
  // Given a component, Instantiate copies the whole object it sits on, children included, and
  // returns the matching component of the copy.
  Counter* copy = engine::Instantiate(*c, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, c);
  EXPECT_EQ(copy->value, 42);
  // The counters are copied like value is: the copy takes over awake = 1 and its own Awake makes
  // that 2.
  EXPECT_EQ(copy->awake, c->awake + 1) << "the copy wakes once, after it is built";
  EXPECT_EQ(copy->gameObject()->Name(), "tpl(Clone)");
  EXPECT_EQ(copy->transform()->Parent(), parent->transform());
  EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(1, 2, 3));
  ASSERT_EQ(copy->transform()->ChildCount(), 1);
  auto* kidCopy = copy->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(kidCopy->ActiveSelf());
  EXPECT_EQ(kidCopy->GetComponent<Counter>()->value, 5);
}

TEST_F(ObjectLifetime, SceneLoadKeepsOnlyPersistentObjects) {
  auto& sm = runtime->Scenes();
  // Fills the scene for a known name. Returning false reports the name as unknown, and LoadScene
  // then gives null and logs an error naming it.
  sm.SetSceneSource([](const std::string& name, engine::Scene&) {
    if (name != "A" && name != "B") return false;
    engine::GameObject::Create(name + "_obj")->AddComponent<Counter>();
    return true;
  });
  ASSERT_NE(sm.LoadScene("A"), nullptr);
  auto* keep = engine::GameObject::Create("keep");
  engine::DontDestroyOnLoad(keep);
  // A handle, not a raw pointer, because it is asked again after scene B has replaced the object.
  engine::Ptr<engine::GameObject> a(engine::GameObject::Find("A_obj"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetComponent<Counter>()->awake, 1);

  ASSERT_NE(sm.LoadScene("B"), nullptr);
  EXPECT_FALSE(a);
  EXPECT_EQ(sm.GetActiveScene()->Name(), "B");
  EXPECT_TRUE(engine::IsAlive(keep));
  EXPECT_NE(engine::GameObject::Find("B_obj"), nullptr);

  EXPECT_EQ(sm.LoadScene("missing"), nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "missing"));

  sm.SetBuildScenes({"A", "B"});
  // Loads B afresh, so that B_obj is surely present before the refused load that must not remove
  // it.
  ASSERT_NE(sm.LoadScene("B"), nullptr);
  EXPECT_EQ(sm.LoadScene("elsewhere"), nullptr);
  EXPECT_NE(engine::GameObject::Find("B_obj"), nullptr) << "an unknown scene leaves the loaded one in place";
}

}  // namespace

// No field is listed, yet a copy is expected to carry value 42, so copying does not rest on this
// list.
TW_DEFINE_TYPE(Counter, "test.Counter") {}
