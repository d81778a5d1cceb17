// The whole game as a player goes round it, on a fresh data folder and the
// built content, moved on by touches only: title, home, song select, the play
// confirmation, an auto play (switched on in the scene hand-over), its result, song select, home.
// The play's saves are read back, a second start on the same folder sees
// them, and nothing of the scenes left behind stays alive.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/SongID.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/result/SongStatistics.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/result/StatisticsData.h"
#include "save/userdata/UserData.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "tests/app/WholeRound.h"

namespace {

using Flow = SequenceManager::eState;
using HomeScene::HomeSequence;
using ResultScene::ResultSequence;
using ID::DifficultID;
using ID::SongID;

using tw::test::WholeRound;

TEST_F(WholeRound, TitleHomeSongSelectPlayResultAndBackHomeThenASecondStartSeesTheSaves) {
  ASSERT_TRUE(TitleShown());
  SaveScreenshot("round-title");
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(HomeShown()) << "the title leads home";
  SaveScreenshot("round-home");
  const int tpBefore = UserData::Actor()->TP;

  const UserDatas::ScoreResult played = PlayOneRound("round-");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(played.StatusID, ID::PlayStateID::Perfect) << "auto play hits every note";
  EXPECT_GT(played.Score, 0);
  EXPECT_GT(lastTotalTP, 0);
  EXPECT_EQ(UserData::Actor()->TP, tpBefore + lastTotalTP) << "the result's points were added";
  // Saved: the best result, the play counters, the points and the launch count, in their files.
  const std::map<std::string, std::string> files = DataFiles();
  for (const char* file : {"Localfiles/Result/u001_0.tws", "Localfiles/SongStatistics/u001.twg",
                           "Localfiles/ActorData.twp", "Localfiles/StatisticsData.twp"})
    EXPECT_TRUE(files.count(file)) << file;

  // A second start on the same folder reads them back.
  const int tpAfter = UserData::Actor()->TP;
  Restart();
  ASSERT_TRUE(TitleShown()) << "the second start reaches the title";
  EXPECT_EQ(UserData::Actor()->TP, tpAfter);
  auto best = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(SongID::u001, DifficultID::Easy), false);
  ASSERT_TRUE(best) << "the best result was read from the folder";
  EXPECT_EQ(best->Score, played.Score);
  EXPECT_EQ(best->StatusID, ID::PlayStateID::Perfect);
  auto stats =
      UserDatas::SongStatisticsFiles::Ins().Load(UserDatas::SongStatisticsKey(SongID::u001, DifficultID::Easy), false);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->PlayCount, 1);
  EXPECT_EQ(stats->PlayCompleteCount, 1);
  EXPECT_EQ(UserData::Statistics()->RanchCount, 2) << "two launches";

  // And the game goes on from there: home, then song select at the last choice.
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(HomeShown());
  TapControl(HomeSequence::Ins()->MusicButton.Get());
  SongSelectSequence* select = SongSelectShown();
  ASSERT_TRUE(select);
  EXPECT_EQ(select->SongID(), SongID(SongID::u001));
  EXPECT_EQ(select->DifficultID(), DifficultID(DifficultID::Easy));
}

// The first round fills the persistent caches (the play skin's templates);
// a second round leaves exactly as much alive, and only home's scene and the
// persistent one hold objects.
TEST_F(WholeRound, NothingOfTheScenesLeftBehindStaysAlive) {
  ASSERT_TRUE(TitleShown());
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(HomeShown());
  PlayOneRound();
  ASSERT_FALSE(HasFailure());
  const Resident first = Now();
  PlayOneRound();
  ASSERT_FALSE(HasFailure());
  const Resident second = Now();
  EXPECT_EQ(second.objects, first.objects);
  EXPECT_EQ(second.voices, first.voices);
  EXPECT_EQ(second.voices, 1) << "the menu music only";
  EXPECT_FALSE(PlaySequence::Ins());
  EXPECT_FALSE(ResultSequence::Ins());
  EXPECT_FALSE(SongSelectSequence::Ins());
  const std::string homeScene = engine::SceneManager::Get().GetActiveScene()->Name();
  const std::string persistent = engine::SceneManager::Get().DontDestroyOnLoadScene()->Name();
  const std::set<std::string> held = ScenesHoldingObjects();
  for (const std::string& scene : held) EXPECT_TRUE(scene == homeScene || scene == persistent) << scene;
  std::printf("after two rounds (%d level-ups): %d objects, %d voices; scenes:", levelUps, second.objects,
              second.voices);
  for (const std::string& scene : held) std::printf(" %s", scene.c_str());
  std::printf("\n");
}

}  // namespace
