// The preview scene: opened on its own it loads the master data as the
// start-up does; opened from the debug menu of a running game it leaves the
// loaded data alone.
#include <gtest/gtest.h>

#include "debug/leftovers/PreviewScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/ResourceRecords.h"
#include "tests/debug/support/OverlayTest.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRuntime.h"

namespace {

// Runs on the bare runtime with just the built content opened and no game started, so the master
// data can come from nowhere but the preview scene itself.
class PreviewSceneAlone : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ASSERT_TRUE(engine::AssetStore::Current()->Open(tw::test::ContentDir()));
  }
};

TEST_F(PreviewSceneAlone, LoadsTheMasterDataInASceneOfItsOwn) {
  engine::Scene* scene = PreviewScene::Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(engine::SceneManager::Get().GetSceneByName(PreviewScene::kSceneName), scene);
  EXPECT_EQ(scene->RootCount(), 1) << "one object and nothing else";
  auto* preview = engine::FindObjectOfType<PreviewScene>();
  ASSERT_NE(preview, nullptr);
  // A report exists once a load has begun; the test in the running game relies on the same sign by
  // expecting null.
  ASSERT_NE(preview->Report(), nullptr) << "the load starts when the object is created";

  // Stops after 600 frames even if the load never finishes, so a hang shows up in the checks below
  // instead of blocking the run.
  for (int frame = 0; frame < 600 && !preview->Report()->finished; ++frame) runtime->Step();
  const ID::MasterDataReport& report = *preview->Report();
  EXPECT_TRUE(report.Succeeded()) << report.Summary();
  // One installed table is expected per resource record, so a record added later is covered
  // without changing the test.
  EXPECT_EQ(report.tablesInstalled, static_cast<int>(ID::ResourceRecords::Entries().size()));
  EXPECT_GT(report.valsetAssets, 0);
  EXPECT_GT(report.settingsAssets, 0);
  for (const auto& entry : ID::ResourceRecords::Entries())
    EXPECT_NE(entry.idType().InstalledTable(), nullptr) << entry.field;
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, report.Summary()));

  // Clears the log so that the error found next must come from the second Open.
  log->Clear();
  EXPECT_EQ(PreviewScene::Open(), nullptr) << "one preview scene at a time";
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "already loaded"));
  log->Clear();
  PreviewScene::Close();
  EXPECT_EQ(engine::SceneManager::Get().GetSceneByName(PreviewScene::kSceneName), nullptr);
}

// Here the game has started and loaded its data before the menu is used.
class PreviewSceneInTheGame : public tw::test::OverlayTest {};

TEST_F(PreviewSceneInTheGame, TheMenuOpensItWithoutLoadingTheDataAgain) {
  OpenMenu();
  ClickItem("/Leftovers");
  // Drops the lines of the game's own start-up, whose load would otherwise satisfy the search for
  // installed tables below.
  log->Clear();
  ClickItem("/Leftovers/Preview");
  auto* preview = engine::FindObjectOfType<PreviewScene>();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(engine::SceneManager::Get().GetSceneByName(PreviewScene::kSceneName), nullptr);
  EXPECT_EQ(preview->Report(), nullptr) << "no second load";
  // Gives a load that was wrongly started some frames in which to write its log line.
  Step(30);
  EXPECT_FALSE(log->Contains("record tables installed"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "stays as loaded"));
  // The same item works as a switch: a second click closes the scene.
  ClickItem("/Leftovers/Preview");
  EXPECT_EQ(engine::SceneManager::Get().GetSceneByName(PreviewScene::kSceneName), nullptr) << "closed with its item";
}

}  // namespace
