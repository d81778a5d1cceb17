/*
 * Brings up a running game for menu-scene tests, plays scripted touches into it and takes it down
 * again. Setting up goes from content to master data to the save hooks and then the player's
 * records, because the rating is worked out from saved results at the end of that load. A test
 * then has a canvas made on first use, and a touch is aimed at the centre of a control's corners,
 * put on the input script and played by stepping frames. Tearing down destroys the canvas before
 * the log is read, and clears the static rating state last.
 */
#include "tests/scenes/support/MenuSceneTest.h"

#include <filesystem>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/cache/AssetsCache.h"
#include "masterdata/id/MasterDataStartup.h"
#include "play/rating/RatingManager.h"
#include "save/SaveHooks.h"
#include "save/result/ResultFiles.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"
#include "scenes/common/HeaderObject.h"
#include "tests/support/BuildPaths.h"

namespace tw::test {

void MenuSceneTest::SetUp() {
  RuntimeTest::SetUp();
  SetScreen(1280, 720);
  ASSERT_TRUE(engine::AssetStore::Current()->Open(ContentDir()));
  AssetsCache::Initialize();
  ASSERT_TRUE(ID::MasterDataStartup::Run(*runtime).Succeeded());
  // The links the game makes at start-up between the save layer and the rating.
  UserDatas::SaveHooks::Install();
  // Set before LoadUserData, whose closing CalculateRatings runs with this lookup in place. A
  // chart with no saved result gives nullopt, not a score of zero.
  RatingManager::SetResultLookup(
      [](ID::SongID song, ID::DifficultID difficulty) -> std::optional<RatingManager::SavedResult> {
        auto result = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(song, difficulty), false);
        if (!result) return std::nullopt;
        return RatingManager::SavedResult{result->Score, result->StatusID};
      });
  UserData::IsInitialized(false);
  LoadUserData();
  input = std::make_unique<engine::InputScript>();
}

void MenuSceneTest::TearDown() {
  input.reset();
  // Its objects leave as a scene's do, through their disable and destroy hooks.
  if (canvas) engine::Object::DestroyImmediate(canvas->gameObject());
  // Read after the canvas is destroyed, so messages from the disable and destroy hooks count too.
  // ADD_FAILURE is not fatal: each text is reported and the rest of the teardown still runs.
  for (const std::string& text : log->Texts(engine::LogLevel::Warning)) ADD_FAILURE() << text;
  for (const std::string& text : log->Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
  // The lookup is emptied first and the ratings worked out again after it, so this test's results
  // don't carry over into the next.
  RatingManager::SetResultLookup({});
  RatingManager::CalculateRatings();
  RuntimeTest::TearDown();
}

void MenuSceneTest::LoadUserData() {
  UserDataManager* manager = UserDataManager::Ins();
  ASSERT_NE(manager, nullptr);
  bool done = false;
  // Load advances as frames are stepped; this wrapper sets done once it has ended, which gives
  // StepUntil something to poll.
  manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield manager->Load();
    done = true;
  }));
  ASSERT_TRUE(StepUntil([&] { return done; }, 100)) << "the start-up load ends";
  RatingManager::CalculateRatings();
}

void MenuSceneTest::SetScreen(int width, int height) { engine::RenderSystem::Get().SetScreenSize(width, height); }

engine::RectTransform* MenuSceneTest::SceneCanvas() {
  if (canvas) return canvas;
  auto* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
  go->AddComponent<engine::Canvas>();
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // At 1280 x 720 both ratios to the reference are 2/3, so the scale is 2/3 whatever the weight.
  // The weight matters once SetScreen picks another aspect ratio.
  scaler->matchWidthOrHeight = 0.5f;
  canvas = static_cast<engine::RectTransform*>(go->transform());
  return canvas;
}

HeaderObject* MenuSceneTest::MakeHeader() {
  auto layout = engine::Assets::LoadAsync<engine::Layout>("UI/Header/Header");
  StepUntil([&] { return layout.IsDone(); }, 10);
  // A load still unfinished after the 10 frames also ends here, so callers must check for null.
  if (layout.Status() != engine::AssetStatus::Succeeded) return nullptr;
  engine::GameObject* header = layout.Result()->Instantiate(SceneCanvas());
  return header ? header->GetComponent<HeaderObject>() : nullptr;
}

engine::Vector2 MenuSceneTest::Centre(const engine::Component* c) {
  engine::Vector3 corners[4];
  static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their average is the middle: (100, 50) and (300, 110) give
  // (200, 80).
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void MenuSceneTest::Tap(const engine::Component* c) {
  const engine::Vector2 at = Centre(c);
  input->Down(0, at).Wait().Up(0, at).Wait();
  Step(3);
}

void MenuSceneTest::Swipe(engine::Vector2 from, engine::Vector2 to) {
  input->Drag(0, from, to, 8).Wait().Up(0, to).Wait();
  // More frames than a tap gets, as the drag is spread over several before the finger lifts.
  Step(12);
}

std::shared_ptr<engine::Texture> MenuSceneTest::Screenshot(const std::string& name) {
  const std::filesystem::path folder = ExecutableFolder() / "screenshots";
  std::filesystem::create_directories(folder);
  std::shared_ptr<engine::Texture> shot = engine::RenderSystem::Get().Capture();
  // A null capture fails the check without being dereferenced, but the test goes on and null is
  // returned.
  EXPECT_TRUE(shot && engine::SavePng(*shot, (folder / (name + ".png")).string())) << name;
  return shot;
}

}  // namespace tw::test
