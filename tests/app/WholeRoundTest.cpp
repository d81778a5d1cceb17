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

#include "engine/audio/SoundSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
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
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/title/TitleSequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using HomeScene::HomeSequence;
using ResultScene::ResultSequence;
using ID::DifficultID;
using ID::SongID;

// What the engine holds alive: objects (each component, pooled note and
// scene object has one) and sounding voices.
struct Resident {
  int objects = 0;
  int voices = 0;
};

class WholeRound : public tw::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The demo's u003 has no preview sheet of its own.
    AllowLog("cue sheet u003p failed to load");
  }

  Resident Now() const {
    return {runtime->ObjectCount(), runtime->Service<engine::SoundSystem>().VoiceCount()};
  }
  // Names of the scenes that hold objects now (the persistent one included).
  std::set<std::string> ScenesHoldingObjects() const {
    std::set<std::string> names;
    for (engine::Component* c : runtime->AllComponents())
      if (c && c->gameObject()->scene()) names.insert(c->gameObject()->scene()->Name());
    return names;
  }

  bool TitleShown() {
    return StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; });
  }
  HomeSequence* HomeShown() {
    if (!StepUntil([] { return SequenceManager::Ins()->State() == Flow::Home && HomeSequence::Ins() &&
                               HomeSequence::Ins()->IsTransitinalable(); }))
      return nullptr;
    Step(60);  // the header and the pictures come in
    return HomeSequence::Ins();
  }
  SongSelectSequence* SongSelectShown() {
    if (!StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone() &&
                               SongSelectSequence::Ins() &&
                               SongSelectSequence::Ins()->State() == SongSelectSequence::eState::Display; }))
      return nullptr;
    Step(30);
    return SongSelectSequence::Ins();
  }
  // The result up to its buttons; a level-up on the way is closed by its button.
  ResultSequence* ResultShown() {
    auto idle = [] {
      return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() &&
             ResultSequence::Ins() && ResultSequence::Ins()->State() == ResultSequence::eState::DispIdle;
    };
    for (int frames = 0; !idle(); ++frames) {
      if (frames > 60 * 120) return nullptr;
      auto* levelUp = engine::FindObjectOfType<LevelUp::LevelUpDialog>();
      if (levelUp && levelUp->IsTransitionable() && levelUp->CloseButton) {
        ++levelUps;
        TapControl(levelUp->CloseButton.Get());
        Step(30);
      }
      Step();
    }
    Step(30);  // the buttons' fade
    return ResultSequence::Ins();
  }

  // From home waiting for the player: song select, an auto play of the first
  // song at Easy, its result, song select and home again; screenshots named
  // by scene when a prefix is given. The result the play handed over.
  UserDatas::ScoreResult PlayOneRound(const std::string& shots = "") {
    auto shot = [&](const char* scene) {
      if (!shots.empty()) SaveScreenshot(shots + scene);
    };
    UserDatas::ScoreResult played;
    HomeSequence* home = HomeSequence::Ins();
    EXPECT_TRUE(home);
    if (!home) return played;
    SceneResources::Ins()->IsAuto = true;
    TapControl(home->MusicButton.Get());
    SongSelectSequence* select = SongSelectShown();
    EXPECT_TRUE(select) << "home's music button leads to song select";
    if (!select) return played;
    EXPECT_EQ(select->SongID(), SongID(SongID::u001));
    EXPECT_EQ(select->DifficultID(), DifficultID(DifficultID::Easy));
    shot("songselect");

    TapControl(SongSelect::SongInfo::Ins()->PlayButton.Get());
    // The settings dialog asks to confirm the note speed first; its enter button starts the play.
    Option::OptionDialog* confirm = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (confirm = engine::FindObjectOfType<Option::OptionDialog>()) &&
                                       confirm->IsTransitionable(); }, 240))
        << "the play confirmation opens";
    if (!confirm) return played;
    shot("playconfirm");
    TapControl(confirm->PlayConfirmEnterButton.Get());
    const bool playing = StepUntil(
        [] {
          return SequenceManager::Ins()->State() == Flow::Play && PlaySequence::Ins() &&
                 PlaySequence::Ins()->State() == PlaySequence::eState::Play;
        },
        60 * 30);
    EXPECT_TRUE(playing) << "the play starts";
    if (!playing) return played;
    EXPECT_EQ(PlaySequence::Ins()->SongID, SongID(SongID::u001));
    EXPECT_EQ(PlaySequence::Ins()->DifficultID, DifficultID(DifficultID::Easy));
    EXPECT_TRUE(PlaySequence::Ins()->IsAuto) << "auto play from the hand-over";
    Step(60 * 4);
    shot("play");

    ResultSequence* result = ResultShown();
    EXPECT_TRUE(result) << "the play's end leads to its result";
    if (!result || !ResultSequence::Info() || !ResultSequence::Info()->LastResult) return played;
    shot("result");
    played = *ResultSequence::Info()->LastResult;
    lastTotalTP = ResultSequence::Info()->GetTotalTP();

    TapControl(result->OkButton.Get());
    select = SongSelectShown();
    EXPECT_TRUE(select) << "the result's OK leads to song select";
    if (!select) return played;
    EXPECT_EQ(select->SongID(), SongID(SongID::u001)) << "at the song just played";
    TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
    EXPECT_TRUE(HomeShown()) << "song select's back leads home";
    return played;
  }

  int lastTotalTP = 0;
  int levelUps = 0;
};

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
