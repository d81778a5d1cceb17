/*
 * Pins the order in which a frame runs behaviour hooks, phase hooks and routines, and the order of
 * the shutdown hooks when a tree is switched off. The recorder component and the phase hooks
 * append names to one shared list; a test clears it, steps the runtime and compares what was
 * added. The list outlives a test, so it must be cleared before the part being measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/TestRuntime.h"

namespace {

std::vector<std::string> g_calls;

class Recorder : public engine::Behaviour {
 public:
  // Read at the moment of each call. Awake and OnEnable run inside AddComponent on an active
  // object, so they log the default "r" even when the test sets a tag right afterwards.
  std::string tag = "r";

 protected:
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override {
    g_calls.push_back(tag + ".Start");
    // Runs the loop up to its first yield at once, which puts "Routine" directly behind "Start" in
    // the list.
    StartCoroutine(Loop());
  }
  void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }

 private:
  engine::Routine Loop() {
    for (;;) {
      g_calls.push_back(tag + ".Routine");
      co_yield nullptr;
    }
  }
};

using FrameOrder = tw::test::RuntimeTest;

TEST_F(FrameOrder, HooksRunInTheDocumentedOrderEachFrame) {
  g_calls.clear();
  runtime->AddPhaseHook(engine::FramePhase::InputPoll, [] { g_calls.push_back("InputPoll"); });
  runtime->AddPhaseHook(engine::FramePhase::Animate, [] { g_calls.push_back("Animate"); });
  runtime->AddPhaseHook(engine::FramePhase::Render, [] { g_calls.push_back("Render"); });
  SetFrameDelta(0.02f);  // exactly one fixed step per frame

  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

  g_calls.clear();
  Step();
  // The routine shows twice in its first frame: once from within Start, and once when it is
  // resumed after Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"InputPoll", "r.Start", "r.Routine", "r.FixedUpdate", "r.Update",
                                               "r.Routine", "Animate", "r.LateUpdate", "Render"}));

  g_calls.clear();
  engine::Object::Destroy(go);
  EXPECT_TRUE(g_calls.empty()) << "destroy waits for the end of the frame";
  Step();
  // The object marked for destruction still gets its whole frame, and the shutdown hooks come
  // after Render.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"InputPoll", "r.FixedUpdate", "r.Update", "r.Routine", "Animate",
                                               "r.LateUpdate", "Render", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameOrder, UpdatesRunInCreationOrderAndNewcomersStartNextFrame) {
  g_calls.clear();
  auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>();
  a->tag = "a";
  auto* b = engine::GameObject::Create("b")->AddComponent<Recorder>();
  b->tag = "b";
  Step();
  // Drops the first frame with its Start calls, so that just the second frame's updates are
  // compared.
  g_calls.clear();
  Step();
  std::vector<std::string> updates;
  for (auto& c : g_calls)
    if (c.ends_with(".Update")) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "b.Update"}));
}

// root -> {a -> {a1}, off (woke, then switched off), b}: every way of switching
// the tree off disables each live behaviour parent first, and a destroy runs
// OnDestroy only after the whole tree was disabled.
TEST_F(FrameOrder, SwitchingOffAParentDisablesItsChildrenFirstThenDestroys) {
  // "off" is absent because it was disabled during the set-up and gets no second OnDisable. It did
  // wake, so the destroy list below includes its OnDestroy.
  const std::vector<std::string> disables{"root.OnDisable", "a.OnDisable", "a1.OnDisable", "b.OnDisable"};
  std::vector<std::string> destroys = disables;
  for (const char* tag : {"root", "a", "a1", "off", "b"}) destroys.push_back(std::string(tag) + ".OnDestroy");
  struct Case {
    const char* name;
    void (*switchOff)(engine::GameObject* root);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Destroy", [](engine::GameObject* r) { engine::Object::Destroy(r); }, destroys},
      {"DestroyImmediate", [](engine::GameObject* r) { engine::Object::DestroyImmediate(r); }, destroys},
      {"SetActive(false)", [](engine::GameObject* r) { r->SetActive(false); }, disables},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto add = [](const char* tag, engine::GameObject* parent) {
      auto* go = engine::GameObject::Create(tag, parent ? parent->transform() : nullptr);
      go->AddComponent<Recorder>()->tag = tag;
      return go;
    };
    auto* root = add("root", nullptr);
    // Tells the cases apart afterwards: the handle reads none once the root is destroyed, but
    // still holds it after SetActive(false), where the clean-up below has to destroy it.
    engine::Ptr<engine::GameObject> held(root);
    auto* a = add("a", root);
    add("a1", a);
    // The component is added while the object is active, so it wakes before being switched off.
    add("off", root)->SetActive(false);
    add("b", root);
    Step();  // every behaviour starts its routine

    g_calls.clear();
    c.switchOff(root);
    Step();  // a deferred destroy acts at the end of this frame
    std::vector<std::string> ends;
    for (auto& call : g_calls)
      if (call.ends_with(".OnDisable") || call.ends_with(".OnDestroy")) ends.push_back(call);
    EXPECT_EQ(ends, c.expected);

    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty()) << "no update or routine runs in the switched-off tree";
    if (held) engine::Object::DestroyImmediate(held.Get());
    Step();
  }
}

}  // namespace
