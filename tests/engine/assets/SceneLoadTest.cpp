/*
 * Checks how a scene described in JSON takes the place of the running one, at once through
 * SceneManager::LoadScene or over several frames through LoadSceneAsync. The fixture writes a
 * catalog of three scenes, one with JSON that breaks off, and makes 00_First active before each
 * test, so a load can be judged by which scene and objects remain. The asynchronous tests advance
 * with Step and read the operation's progress, callback and outcome between frames.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

struct Lamp : engine::Behaviour {
  TW_TYPE(Lamp, engine::Behaviour)
  int id = 0;
};

// Sits on the Manager root and points to a Lamp under Stage, a root listed later in the same file,
// so binding has to reach across roots and forward.
struct Switchboard : engine::Behaviour {
  TW_TYPE(Switchboard, engine::Behaviour)
  engine::Ptr<Lamp> lamp;
};

// Has no data; it gives the coroutine test a behaviour to run on.
struct Runner : engine::Behaviour {
  TW_TYPE(Runner, engine::Behaviour)
};

// Keeps the scene's root order, so comparing the result with a list checks the order as well as
// the names.
std::vector<std::string> RootNames(const engine::Scene* scene) {
  std::vector<std::string> out;
  for (GameObject* go : scene->GetRootGameObjects()) out.push_back(go->Name());
  return out;
}

class SceneLoadTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The tests expect a scene's build index to be its position in this list: 0 for 00_First and 1
    // for 01_Second. Reordering the entries would break them.
    content.Write("catalog.json", R"({"scenes": [
      {"name": "00_First", "file": "Scenes/00_First.scene.json"},
      {"name": "01_Second", "file": "Scenes/01_Second.scene.json"},
      {"name": "02_Broken", "file": "Scenes/02_Broken.scene.json"}]})");
    content.Write("Scenes/00_First.scene.json", R"({"roots": [{"name": "Keeper"}, {"name": "FirstThing"}]})");
    content.Write("Scenes/01_Second.scene.json", R"({"roots": [
      {"name": "Manager", "components": [{"type": "test.scene.Switchboard", "lamp": "Stage/Lamp"}]},
      {"name": "Stage", "children": [{"name": "Lamp", "components": [{"type": "test.scene.Lamp", "id": 2}]}]}]})");
    // The JSON stops inside the roots array, so the catalog knows the scene but its file can't be
    // parsed.
    content.Write("Scenes/02_Broken.scene.json", R"({"roots": [)");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    ASSERT_TRUE(SceneManager::Get().LoadScene("00_First"));
  }

  tw::test::TempContent content;
};

TEST_F(SceneLoadTest, SynchronousLoadGivesNameIndexAndRoots) {
  engine::Scene* active = SceneManager::Get().GetActiveScene();
  EXPECT_EQ(active->Name(), "00_First");
  EXPECT_EQ(active->BuildIndex(), 0);
  EXPECT_EQ(RootNames(active), (std::vector<std::string>{"Keeper", "FirstThing"}));

  engine::Scene* second = SceneManager::Get().LoadScene("01_Second");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->BuildIndex(), 1);
  auto* board = engine::FindObjectOfType<Switchboard>();
  ASSERT_TRUE(board && board->lamp) << "a path into another root of the scene";
  EXPECT_EQ(board->lamp->id, 2);
  // No Step has run since the load, so the old scene's objects must be gone as soon as LoadScene
  // returns.
  EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
}

TEST_F(SceneLoadTest, ActivationIsHeldAtNinetyPercentUntilAllowed) {
  // Takes Keeper out of 00_First's fate; FirstThing is left as it is to show the contrast after
  // activation.
  DontDestroyOnLoad(GameObject::Find("Keeper"));
  auto load = engine::LoadSceneAsync("01_Second");
  int completions = 0;
  load->OnCompleted([&](engine::SceneLoadOperation&) { ++completions; });
  // Has to be set before the first Step, or the scene could be activated during that frame.
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(load->Progress(), 0.0f);
  EXPECT_FALSE(load->IsDone());

  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
  }
  EXPECT_EQ(SceneManager::Get().GetActiveScene()->Name(), "00_First");
  EXPECT_TRUE(GameObject::Find("FirstThing")) << "the old scene stays until the new one is activated";
  EXPECT_EQ(GameObject::Find("Manager"), nullptr) << "nothing of the new scene exists while held";
  EXPECT_EQ(completions, 0);

  load->SetAllowSceneActivation(true);
  // A single frame after permission must be enough to activate the scene, finish the operation and
  // run the callback once.
  Step();
  ASSERT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Succeeded());
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  engine::Scene* active = SceneManager::Get().GetActiveScene();
  EXPECT_EQ(load->GetScene(), active);
  EXPECT_EQ(active->Name(), "01_Second");
  EXPECT_EQ(active->BuildIndex(), 1);
  // Keeper survives but isn't listed among the new scene's roots.
  EXPECT_EQ(RootNames(active), (std::vector<std::string>{"Manager", "Stage"}));
  EXPECT_EQ(GameObject::Find("FirstThing"), nullptr) << "a single load replaces the old scene";
  EXPECT_TRUE(GameObject::Find("Keeper")) << "objects kept across loads survive";
}

// The way a loading screen drives it: wait for 0.9, do other work, allow, wait.
TEST_F(SceneLoadTest, RoutineWaitsForTheHeldLoad) {
  GameObject* host = GameObject::Create("Host");
  // The host is created while 00_First is active, and without this it would go away with that
  // scene, taking its coroutine along before the last lines ran.
  DontDestroyOnLoad(host);
  // The value -1 means the routine never got that far, which the comparisons after Step would
  // catch. The routine writes to these locals by reference, so it has to do its work while the
  // test body is still running.
  int heldAt = -1, doneAt = -1;
  std::string activeName;
  host->AddComponent<Runner>()->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    auto load = engine::LoadSceneAsync("01_Second");
    load->SetAllowSceneActivation(false);
    while (load->Progress() < 0.9f) co_yield nullptr;
    heldAt = engine::Time::FrameCount();
    co_yield nullptr;
    load->SetAllowSceneActivation(true);
    co_yield load;
    doneAt = engine::Time::FrameCount();
    activeName = SceneManager::Get().GetActiveScene()->Name();
  }));
  Step(6);
  EXPECT_GT(heldAt, 0);
  // Permission comes one frame after heldAt, and waiting on the load takes at least one more. If
  // the load is held at frame 3, permission comes at 4 and the routine resumes at 5 or later.
  EXPECT_GT(doneAt, heldAt + 1);
  EXPECT_EQ(activeName, "01_Second");
}

// Covers two kinds of failure: a name the catalog doesn't have, and a listed scene whose file
// can't be parsed.
TEST_F(SceneLoadTest, FailedLoadsFinishAndKeepTheCurrentScene) {
  for (const char* name : {"09_Unknown", "02_Broken"}) {
    SCOPED_TRACE(name);
    // Starts each name with an empty log, so nothing from the setup or the previous name counts.
    log->Clear();
    bool called = false;
    auto load = engine::LoadSceneAsync(name);
    // The flag becomes true only if the callback runs and also sees the operation as failed.
    load->OnCompleted([&](engine::SceneLoadOperation& op) { called = !op.Succeeded(); });
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->Progress(), 1.0f) << "a waiter for 0.9 never hangs on a failed load";
    EXPECT_TRUE(called);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("Scene '") + name + "' couldn't be loaded"));
    EXPECT_EQ(SceneManager::Get().GetActiveScene()->Name(), "00_First");
    EXPECT_TRUE(GameObject::Find("FirstThing"));
  }
}

}  // namespace

TW_DEFINE_TYPE(Lamp, "test.scene.Lamp") { TW_FIELD(id); }
TW_DEFINE_TYPE(Switchboard, "test.scene.Switchboard") { TW_FIELD(lamp); }
TW_DEFINE_TYPE(Runner, "test.scene.Runner") {}
