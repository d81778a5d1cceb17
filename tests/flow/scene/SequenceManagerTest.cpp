#include <gtest/gtest.h>

#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "flow/startup/FlowStartup.h"
#include "flow/startup/StartupSteps.h"
#include "tests/flow/support/FlowFixture.h"

namespace {

using tw::test::FlowTest;
using S = SequenceManager::eState;

TEST(SequenceManagerNames, SceneNamesAreTwoDigitsAndTheStateName) {
  const std::pair<S, const char*> cases[] = {{S::Root, "00_Root"},   {S::Logo, "01_Logo"},
                                             {S::Title, "02_Title"}, {S::Home, "03_Home"},
                                             {S::SongSelect, "04_SongSelect"}, {S::Play, "05_Play"},
                                             {S::Result, "06_Result"}, {S::Map, "07_Map"},
                                             {S::Shop, "08_Shop"}};
  for (const auto& [state, name] : cases) EXPECT_EQ(SequenceManager::GetSceneName(state), name);
}

TEST(SequenceManagerLoaders, OneLoaderPerMenuSceneAndThePlayLayersOwn) {
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Root), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Logo), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Invalid), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Title), TitleLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Home), HomeLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::SongSelect), SongSelectLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Result), ResultLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Map), MapLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Shop), ShopLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Play), nullptr) << "until the play layer installs its loader";
  TitleLoader stand;
  SequenceManager::SetLoaderInstance(S::Play, [&] { return static_cast<ResourceLoaderImpl*>(&stand); });
  EXPECT_EQ(SequenceManager::GetLoaderInstance(S::Play), &stand);
  SequenceManager::SetLoaderInstance(S::Play, nullptr);
}

// Every scene, every exit code of its enumeration.
TEST(SequenceManagerGraph, EveryExitCodeOfEveryScene) {
  struct Case {
    S scene;
    int code;
    std::optional<S> next;
  };
  const Case cases[] = {
      {S::Root, 0, S::Title},      {S::Logo, 0, S::Title},
      {S::Title, 0, std::nullopt}, {S::Title, 1, S::Home},        {S::Title, 2, S::Title},
      {S::Home, 0, std::nullopt},  {S::Home, 1, S::Map},          {S::Home, 2, S::SongSelect},
      {S::Home, 3, std::nullopt},  {S::Home, 4, S::Shop},         {S::Home, 5, S::Title},
      {S::SongSelect, 0, std::nullopt}, {S::SongSelect, 1, S::Home}, {S::SongSelect, 2, S::Play},
      {S::SongSelect, 3, S::Map},  {S::Play, 0, std::nullopt},    {S::Play, 1, S::Result},
      {S::Play, 2, S::SongSelect}, {S::Result, 0, std::nullopt},  {S::Result, 1, S::SongSelect},
      {S::Result, 2, S::Map},      {S::Result, 3, S::Play},       {S::Map, 0, std::nullopt},
      {S::Map, 1, S::Home},        {S::Map, 2, S::SongSelect},    {S::Map, 3, S::Map},
      {S::Shop, 0, S::Home},       {S::Invalid, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SequenceManager::NextState(c.scene, c.code), c.next)
        << engine::EnumName(c.scene) << " exit " << c.code;
}

class SequenceFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ASSERT_TRUE(FlowStartup::Start());
    StepUntil([] { return SequenceManager::Ins()->State() == S::Title; });
  }
  void FinishAndWait(int code, S next) {
    engine::Ptr<tw::test::FakeSequence> old(Current());
    old->Finish(code);
    StepUntil([&] { return !old && SequenceManager::Ins()->State() == next && LoadingManager::Ins()->IsDone(); });
  }
};

TEST_F(SequenceFlowTest, ScenesFollowTheGraphWithTheirLoaders) {
  ASSERT_EQ(ActiveScene(), "02_Title");
  FinishAndWait(static_cast<int>(TitleSequenceExitCodes::eExitCode::Home), S::Home);
  EXPECT_EQ(ActiveScene(), "03_Home");
  EXPECT_EQ(LoadingManager::Ins()->Resource, HomeLoader::Ins());
  EXPECT_EQ(Current()->loads, 1) << "the new scene's own loading ran";

  SceneResources::Ins()->OrdealID = ID::OrdealID(3);
  FinishAndWait(static_cast<int>(HomeScene::HomeSequenceExitCodes::eExitCode::Music), S::SongSelect);
  EXPECT_EQ(ActiveScene(), "04_SongSelect");
  EXPECT_EQ(SceneResources::Ins()->OrdealID, ID::OrdealID(ID::OrdealID::Invalid)) << "leaving home for songs ends ordeal mode";

  FinishAndWait(static_cast<int>(SongSelectSequenceExitCodes::eExitCode::Map), S::Map);
  SceneResources::Ins()->OrdealID = ID::OrdealID(3);
  FinishAndWait(static_cast<int>(MapScene::MapSequenceExitCodes::eExitCode::Reload), S::Map);
  EXPECT_EQ(ActiveScene(), "07_Map");
  EXPECT_FALSE(Current()->done) << "the map scene was loaded anew";
  FinishAndWait(static_cast<int>(MapScene::MapSequenceExitCodes::eExitCode::Ordeal), S::SongSelect);
  EXPECT_EQ(SceneResources::Ins()->OrdealID, ID::OrdealID(3)) << "the ordeal exit keeps ordeal mode";
  // Song select's backgrounds are missing from this content; the flow itself logs nothing.
  EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Manager"));
}

TEST_F(SequenceFlowTest, ReloadOfTheTitleReloadsTheUserDataFirst) {
  int reloads = 0;
  StartupSteps::UserDataReload = [&]() -> engine::Routine {
    ++reloads;
    co_yield nullptr;
  };
  FinishAndWait(static_cast<int>(TitleSequenceExitCodes::eExitCode::Reload), S::Title);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(ActiveScene(), "02_Title");
  EXPECT_FALSE(Current()->done);
}

}  // namespace
