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
using Seq = SequenceManager::eState;

// These names must match the scene names that the fixture writes into its catalog, or the flow
// tests would find no scene to load.
TEST(SequenceManagerNames, SceneNamesAreTwoDigitsAndTheStateName) {
  const std::pair<Seq, const char*> cases[] = {
      {Seq::Root, "00_Root"},             {Seq::Logo, "01_Logo"},             {Seq::Title, "02_Title"},
      {Seq::Home, "03_Home"},             {Seq::SongSelect, "04_SongSelect"}, {Seq::Play, "05_Play"},
      {Seq::Result, "06_Result"},         {Seq::Map, "07_Map"},               {Seq::Shop, "08_Shop"}};
  for (const auto& [state, name] : cases) EXPECT_EQ(SequenceManager::GetSceneName(state), name);
}

TEST(SequenceManagerLoaders, OneLoaderPerMenuSceneAndThePlayLayersOwn) {
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Root), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Logo), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Invalid), nullptr);
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Title), TitleLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Home), HomeLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::SongSelect), SongSelectLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Result), ResultLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Map), MapLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Shop), ShopLoader::Ins());
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Play), nullptr) << "until the play layer installs its loader";
  // The installed function refers to this local object, so it has to be removed again before the
  // test ends; otherwise a later lookup would reach a dead object.
  TitleLoader stand;
  SequenceManager::SetLoaderInstance(Seq::Play, [&] { return static_cast<ResourceLoaderImpl*>(&stand); });
  EXPECT_EQ(SequenceManager::GetLoaderInstance(Seq::Play), &stand);
  // Null uninstalls the loader. The checks before it are EXPECT and not ASSERT, so a failure above
  // still gets here.
  SequenceManager::SetLoaderInstance(Seq::Play, nullptr);
}

// Every scene, every exit code of its enumeration.
TEST(SequenceManagerGraph, EveryExitCodeOfEveryScene) {
  // An empty next means that the exit code leads to no scene.
  struct Case {
    Seq scene;
    int code;
    std::optional<Seq> next;
  };
  // Code 0 leads nowhere for most scenes, but for Root, Logo and Shop it is the exit that moves
  // on. Title 2 and Map 3 lead back to the same scene, which is a real reload.
  const Case cases[] = {
      {Seq::Root, 0, Seq::Title},          {Seq::Logo, 0, Seq::Title},          {Seq::Title, 0, std::nullopt},
      {Seq::Title, 1, Seq::Home},          {Seq::Title, 2, Seq::Title},         {Seq::Home, 0, std::nullopt},
      {Seq::Home, 1, Seq::Map},            {Seq::Home, 2, Seq::SongSelect},     {Seq::Home, 3, std::nullopt},
      {Seq::Home, 4, Seq::Shop},           {Seq::Home, 5, Seq::Title},          {Seq::SongSelect, 0, std::nullopt},
      {Seq::SongSelect, 1, Seq::Home},     {Seq::SongSelect, 2, Seq::Play},     {Seq::SongSelect, 3, Seq::Map},
      {Seq::Play, 0, std::nullopt},        {Seq::Play, 1, Seq::Result},         {Seq::Play, 2, Seq::SongSelect},
      {Seq::Result, 0, std::nullopt},      {Seq::Result, 1, Seq::SongSelect},   {Seq::Result, 2, Seq::Map},
      {Seq::Result, 3, Seq::Play},         {Seq::Map, 0, std::nullopt},         {Seq::Map, 1, Seq::Home},
      {Seq::Map, 2, Seq::SongSelect},      {Seq::Map, 3, Seq::Map},             {Seq::Shop, 0, Seq::Home},
      {Seq::Invalid, 0, std::nullopt},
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
    StepUntil([] { return SequenceManager::Ins()->State() == Seq::Title; });
  }
  void FinishAndWait(int code, Seq next) {
    engine::Ptr<tw::test::FakeSequence> old(Current());
    old->Finish(code);
    // All three conditions are needed. On a reload, such as Map to Map, the state and the finished
    // load already match before anything has happened; only the destroyed old sequence proves that
    // the scene was replaced.
    StepUntil([&] { return !old && SequenceManager::Ins()->State() == next && LoadingManager::Ins()->IsDone(); });
  }
};

TEST_F(SequenceFlowTest, ScenesFollowTheGraphWithTheirLoaders) {
  ASSERT_EQ(ActiveScene(), "02_Title");
  FinishAndWait(static_cast<int>(TitleSequenceExitCodes::eExitCode::Home), Seq::Home);
  EXPECT_EQ(ActiveScene(), "03_Home");
  EXPECT_EQ(LoadingManager::Ins()->Resource, HomeLoader::Ins());
  EXPECT_EQ(Current()->loads, 1) << "the new scene's own loading ran";

  // Any valid ID serves here; leaving home through Music must reset it to Invalid.
  SceneResources::Ins()->OrdealID = ID::OrdealID(3);
  FinishAndWait(static_cast<int>(HomeScene::HomeSequenceExitCodes::eExitCode::Music), Seq::SongSelect);
  EXPECT_EQ(ActiveScene(), "04_SongSelect");
  EXPECT_EQ(SceneResources::Ins()->OrdealID, ID::OrdealID(ID::OrdealID::Invalid)) << "leaving home for songs ends ordeal mode";

  FinishAndWait(static_cast<int>(SongSelectSequenceExitCodes::eExitCode::Map), Seq::Map);
  // Set again because the exit from home cleared it. It now has to survive both the reload of the
  // map and the Ordeal exit.
  SceneResources::Ins()->OrdealID = ID::OrdealID(3);
  FinishAndWait(static_cast<int>(MapScene::MapSequenceExitCodes::eExitCode::Reload), Seq::Map);
  EXPECT_EQ(ActiveScene(), "07_Map");
  // The old sequence was finished by hand, so done being false means that this is a new object.
  EXPECT_FALSE(Current()->done) << "the map scene was loaded anew";
  FinishAndWait(static_cast<int>(MapScene::MapSequenceExitCodes::eExitCode::Ordeal), Seq::SongSelect);
  EXPECT_EQ(SceneResources::Ins()->OrdealID, ID::OrdealID(3)) << "the ordeal exit keeps ordeal mode";
  // Song select's backgrounds are missing from this content; the flow itself logs nothing.
  EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Manager"));
}

// The reload exit must run the installed user data step exactly once and end on a new title
// sequence.
TEST_F(SequenceFlowTest, ReloadOfTheTitleReloadsTheUserDataFirst) {
  int reloads = 0;
  // A coroutine lambda reads its captures through the lambda object, so the hook has to stay
  // installed until the routine has ended.
  StartupSteps::UserDataReload = [&]() -> engine::Routine {
    ++reloads;
    co_yield nullptr;
  };
  FinishAndWait(static_cast<int>(TitleSequenceExitCodes::eExitCode::Reload), Seq::Title);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(ActiveScene(), "02_Title");
  EXPECT_FALSE(Current()->done);
}

}  // namespace
