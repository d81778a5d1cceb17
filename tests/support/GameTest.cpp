/*
 * Runs the whole game for a test, from the master data through the start-up to the title, and
 * drives it by scripted touches and stepped frames. SetUp makes a temporary data folder and starts
 * the game in it; Restart replaces the runtime but keeps that folder, so the saved files carry
 * over. TearDown fails the test for each logged warning or error that contains none of the allowed
 * texts.
 */
#include "tests/support/GameTest.h"

#include <filesystem>

#include "app/GameStartup.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/FileText.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/loading/LoadingManager.h"
#include "save/userdata/UserData.h"
#include "tests/support/BuildPaths.h"

namespace tw::test {

namespace fs = std::filesystem;

void GameTest::SetUp() {
  RuntimeTest::SetUp();
  data = std::make_unique<TempDataFolder>();
  // A remote configuration that opens nothing, as on a device that fetched one.
  data->Write("RemoteConfig.json", "{}");
  StartGame();
}

void GameTest::StartGame() {
  // A new process has no player records loaded: without this, an answer of
  // the remote configuration during start-up would write the records left
  // live by the run before over the data folder before they are read.
  UserData::IsInitialized(false);
  engine::RenderSystem::Get().SetScreenSize(kWidth, kHeight);
  ASSERT_TRUE(engine::AssetStore::Current()->Open(ContentDir()));
  ASSERT_TRUE(GameStartup::LoadMasterData(*runtime)) << "the master data loads";
  ASSERT_TRUE(GameStartup::StartFlow()) << "the root scene loads";
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Title; }))
      << "the start-up reaches the title";
  input_ = std::make_unique<engine::InputScript>();
}

// Pointers into the old scenes don't outlive this call. Input() has no script to return until
// StartGame has reached the title again.
void GameTest::Restart() {
  input_.reset();
  runtime.reset();
  GameStartup::Uninstall();
  engine::RuntimeOptions o;
  o.headless = true;
  o.virtualClock = true;
  runtime = std::make_unique<engine::Runtime>(o);
  StartGame();
}

void GameTest::TearDown() {
  input_.reset();
  auto allowed = [this](const std::string& text) {
    for (const std::string& part : allowed_)
      if (text.find(part) != std::string::npos) return true;
    return false;
  };
  // Read before the runtime is torn down, so what the teardown itself logs isn't counted here.
  for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
    for (const std::string& text : log->Texts(level))
      if (!allowed(text)) ADD_FAILURE() << "logged: " << text;
  RuntimeTest::TearDown();
  GameStartup::Uninstall();
  data.reset();
}

// The condition is asked before the first step and again for the result, so it must bear repeated
// calls. A limit of 3 steps at most 3 frames; a limit of 0 only asks.
bool GameTest::StepUntil(const std::function<bool()>& pred, int limit) {
  for (int n = 0; n < limit && !pred(); ++n) Step();
  return pred();
}

bool GameTest::OpenScene(SequenceManager::eState scene, int limit) {
  SequenceManager* flow = SequenceManager::Ins();
  flow->StartCoroutine(SequenceManager::LoadAndWait(scene, SequenceManager::GetLoaderInstance(scene), nullptr, true));
  return StepUntil(
      [&] {
        // The state alone isn't enough: the loading must be done and the scene's sequence must
        // exist in the same frame.
        return flow->State() == scene && LoadingManager::Ins()->IsDone() && SequenceManager::GetSequence(static_cast<int>(scene));
      },
      limit);
}

engine::InputScript& GameTest::Input() { return *input_; }

void GameTest::TapAt(engine::Vector2 point, int finger) {
  input_->Down(finger, point).Wait().Up(finger, point).Wait();
  Step(3);
}

void GameTest::TapControl(const engine::Component* control) {
  engine::Vector3 corners[4];
  static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so (100, 40) and (300, 100) give a tap at (200, 70).
  TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

std::shared_ptr<engine::Texture> GameTest::Capture() { return engine::RenderSystem::Get().Capture(); }

std::string GameTest::SaveScreenshot(const std::string& name) {
  // The folder lies beside the content: build/content gives build/test-screenshots.
  const fs::path folder = fs::path(ContentDir()).parent_path() / "test-screenshots";
  fs::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  EXPECT_TRUE(engine::RenderSystem::Get().SaveScreenshot(path)) << path;
  return path;
}

std::map<std::string, std::string> GameTest::DataFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(data->Path())) {
    if (!entry.is_regular_file()) continue;
    // A file that can't be read is listed with empty text, just like an empty one.
    files[fs::relative(entry.path(), data->Path()).generic_string()] =
        engine::ReadFileText(entry.path()).value_or("");
  }
  return files;
}

}  // namespace tw::test
