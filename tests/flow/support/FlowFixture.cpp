#include "tests/flow/support/FlowFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "flow/startup/StartupSteps.h"

namespace tw::test {

// One stand-in per scene sequence class the sequence manager looks for; the
// play scene holds the play layer's own sequence, which every test binary
// links.
#define TW_FAKE_SEQUENCE(Class, Name) \
  class Class : public FakeSequence { \
    TW_TYPE(Class, FakeSequence)      \
  };                                  \
  TW_DEFINE_TYPE(Class, Name) {       \
    t.Implements<ISequance>();        \
    t.Implements<ISequanceExit>();    \
  }

// A stand-in for a scene whose real sequence every test binary links: it is
// registered under a name of its own and answers to the real sequence's type,
// which is the name the sequence manager looks it up by.
#define TW_STAND_IN_SEQUENCE(Class, Name, RealName)                          \
  class Class : public FakeSequence {                                        \
   public:                                                                   \
    using Self = Class;                                                      \
    using Super = FakeSequence;                                              \
    static const engine::TypeInfo& StaticType();                             \
    static void ReflectMembers(engine::TypeBuilder<Class>& t);               \
    const engine::TypeInfo& GetTypeInfo() const override {                   \
      const engine::TypeInfo* real = engine::TypeRegistry::Find(RealName);    \
      return real ? *real : Class::StaticType();                             \
    }                                                                        \
  };                                                                         \
  TW_DEFINE_TYPE(Class, Name) {                                              \
    t.Implements<ISequance>();                                               \
    t.Implements<ISequanceExit>();                                           \
  }

TW_DEFINE_TYPE(FakeSequence, "test.flow.FakeSequence") {}
TW_STAND_IN_SEQUENCE(FakeTitle, "test.flow.FakeTitle", "TitleSequence")
TW_STAND_IN_SEQUENCE(FakeHome, "test.flow.FakeHome", "HomeScene.HomeSequence")
TW_STAND_IN_SEQUENCE(FakeSongSelect, "test.flow.FakeSongSelect", "SongSelectSequence")
TW_FAKE_SEQUENCE(FakeResult, "ResultScene.ResultSequence")
TW_STAND_IN_SEQUENCE(FakeMap, "test.flow.FakeMap", "MapScene.MapSequence")
TW_FAKE_SEQUENCE(FakeShop, "ShopScene.ShopSequence")

engine::Routine FakeSequence::OnLoad() {
  // The count lets a test see that a scene's own loading ran once. co_return alone makes this a
  // coroutine that ends without waiting.
  ++loads;
  co_return;
}

engine::Routine FakeSequence::OnRelease() {
  ++releases;
  co_return;
}

namespace {

// Each row is a scene name and the type of the component on its single root object. The name is
// also used for the file, and must equal what SequenceManager::GetSceneName returns.
const char* const kScenes[][2] = {
    {"00_Root", "RootSequence"},          {"01_Logo", "LogoScene.LogoSequence"},
    {"02_Title", "test.flow.FakeTitle"},  {"03_Home", "test.flow.FakeHome"},
    {"04_SongSelect", "test.flow.FakeSongSelect"}, {"05_Play", "PlaySequence"},
    {"06_Result", "ResultScene.ResultSequence"}, {"07_Map", "test.flow.FakeMap"},
    {"08_Shop", "ShopScene.ShopSequence"},
};

// Group and FilterImage are given as paths from the layout's root. raycastTarget begins as false,
// so a test that finds it true during a change knows that the transition switched it on.
const char* const kSwipe = R"({"name": "Swipe", "transform": {"type": "RectTransform"},
  "components": [{"type": "engine.CanvasGroup"}, {"type": "SwipeTransition", "Group": "Swipe", "FilterImage": "Swipe/Filter"}],
  "children": [{"name": "Filter", "transform": {"type": "RectTransform"}, "components": [{"type": "engine.Image", "raycastTarget": false}]}]})";

// The name serves as object name, component type and start of the paths. buttons and fields are
// pasted in as they are, so each must be empty or begin with a comma; otherwise the JSON is
// broken.
std::string Dialog(const std::string& name, const std::string& buttons, const std::string& fields) {
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"},
    "components": [{"type": "engine.CanvasGroup"}, {"type": ")" + name + R"(", "Text": ")" + name + R"(/Text")" + fields + R"(}],
    "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "engine.Text"}]})" +
         buttons + "]}";
}

// Returns a child object with a leading comma, ready to follow another child in a list. path must
// be the full path of this same button, as in "OkDialog/OK" with name "OK", because the graphic it
// refers to is its own image.
std::string Button(const std::string& path, const std::string& name) {
  return R"(, {"name": ")" + name + R"(", "transform": {"type": "RectTransform"}, "components": [
    {"type": "engine.Image"}, {"type": "AnimButton", "CollisionGraphic": ")" + path + R"(:engine.Image"}]})";
}

}  // namespace

void FlowTest::SetUp() {
  RuntimeTest::SetUp();
  // Starts from empty hooks, whatever ran before.
  StartupSteps::Reset();
  std::string scenes;
  for (const auto& s : kScenes) {
    if (!scenes.empty()) scenes += ",";
    // One catalog entry for each scene, as in {"name": "00_Root", "file":
    // "Scenes/00_Root.scene.json"}.
    scenes += R"({"name": ")" + std::string(s[0]) + R"(", "file": "Scenes/)" + s[0] + R"(.scene.json"})";
    // The logo scene has its real sequence.
    content.Write(std::string("Scenes/") + s[0] + ".scene.json",
                  R"({"roots": [{"name": "Sequence", "components": [{"type": ")" + std::string(s[1]) + R"("}]}]})");
  }
  content.Write("Swipe.layout.json", kSwipe);
  content.Write("OkDialog.layout.json", Dialog("OkDialog", Button("OkDialog/OK", "OK"), R"(, "OkButton": "OkDialog/OK")"));
  content.Write("YesNoDialog.layout.json",
                Dialog("YesNoDialog", Button("YesNoDialog/Yes", "Yes") + Button("YesNoDialog/No", "No"),
                       R"(, "OkButton": "YesNoDialog/Yes", "NoButton": "YesNoDialog/No")"));
  // Written after the loop because it takes in the finished scene list. The addresses are the ones
  // the game code asks for, such as the swipe template that the start-up caches.
  content.Write("catalog.json", R"({"format": 1, "assets": [
      {"address": "PlaySkin/Transition/Swipe", "file": "Swipe.layout.json", "type": "Layout"},
      {"address": "UI/Dialog/OkDialog", "file": "OkDialog.layout.json", "type": "Layout"},
      {"address": "UI/Dialog/YesNoDialog", "file": "YesNoDialog.layout.json", "type": "Layout"}],
    "resources": [{"path": "Sequences/SaveFileManager", "file": "SaveFileManager.layout.json", "type": "Layout"}],
    "scenes": [)" + scenes + "]}");
  content.Write("SaveFileManager.layout.json", R"({"name": "SaveFileManager"})");
  // Opened last, when the catalog and all the files it names are in the folder.
  ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  // The hooks capture this fixture and stay installed until TearDown. This one and the user data
  // step yield once before ending, while the audio step ends without yielding, so the start-up has
  // to cope with both kinds.
  StartupSteps::MasterDataLoad = [this](bool original) -> engine::Routine {
    steps.push_back(original ? "master data (original)" : "master data");
    co_yield nullptr;
  };
  StartupSteps::SoundInitialize = [this]() -> engine::Routine {
    steps.push_back("audio");
    co_return;
  };
  StartupSteps::UserDataLoad = [this]() -> engine::Routine {
    steps.push_back("user data");
    co_yield nullptr;
  };
  StartupSteps::SendApplicationLanch = [this] { steps.push_back("launch event"); };
  StartupSteps::CalculateRatings = [this] { steps.push_back("rating"); };
}

void FlowTest::TearDown() {
  // The hooks point at this fixture, so they go before the runtime is taken down and the fixture
  // is destroyed.
  StartupSteps::Reset();
  RuntimeTest::TearDown();
}

// Looks at root objects only, which is where SetUp puts the sequences. Returns null without an
// active scene, and also in 00_Root, 01_Logo and 05_Play, which hold other sequence types.
FakeSequence* FlowTest::Current() const {
  engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
  if (!scene) return nullptr;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    if (auto* s = root->GetComponent<FakeSequence>()) return s;
  return nullptr;
}

// An empty string stands for no active scene.
std::string FlowTest::ActiveScene() const {
  engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
  return scene ? scene->Name() : std::string();
}

}  // namespace tw::test
