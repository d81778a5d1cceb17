// The story part of the whole round, by touches only, on a fresh data folder:
// home, the world select, the second world's map with its opening
// conversation, the way to its ordeal step, the ordeal's conversation and
// offer, song select with the ordeal's songs, an auto play, its result and
// back to the map, which runs the step's after part (conversation, reward).
// The saves are read back (result, statistics, points, ordeal, map, event,
// reward), and a second start on the same folder goes on where the first
// ended: the character on the ordeal step, the ordeal done, nothing replayed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardStateID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/StepStateID.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/progress/MapStatus.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatus.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/keys/MapStatusKey.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/keys/ResultKey.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/result/SongStatistics.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "story/conversation/ConversationDialog.h"
#include "story/map/MapManager.h"
#include "story/map/MapSequence.h"
#include "story/map/MapView.h"
#include "story/map/StepObject.h"
#include "story/worldselect/WorldSelectBanner.h"
#include "story/worldselect/WorldSelectDialog.h"
#include "tests/app/WholeRound.h"

namespace {

using Flow = SequenceManager::eState;
using MapScene::MapManager;
using MapScene::MapSequence;
using ResultScene::ResultSequence;

const ID::MapID kWorld = ID::MapID::Main_01;
constexpr int kOrdealStep = 1;
const ID::OrdealID kOrdeal = ID::OrdealID::Main01_Song01;

class MapOrdealRound : public tw::test::WholeRound {
 protected:
  static int TP() { return UserData::Actor()->TP; }
  static ID::StepStateID Saved(int step) {
    auto status = UserDatas::MapStatusFiles::Ins().Load(kWorld, false);
    const UserDatas::StepStatus* s = status ? status->GetStatus(step) : nullptr;
    return s ? s->StateID : ID::StepStateID::Secret;
  }

  // From home waiting for the player: the world select and the world's
  // banner, up to its map.
  bool MapOfTheWorldFromHome() {
    HomeScene::HomeSequence* home = HomeScene::HomeSequence::Ins();
    if (!home) return false;
    TapControl(home->MapButton.Get());
    WorldSelect::WorldSelectDialog* select = nullptr;
    if (!StepUntil([&] {
          select = dynamic_cast<WorldSelect::WorldSelectDialog*>(home->WorldSelectDialog());
          return select && select->State() == WorldSelect::WorldSelectDialog::eState::Display;
        }, 300))
      return false;
    WorldSelect::WorldSelectBanner* banner = nullptr;
    auto* content = select->MainSlider->content.Get();
    for (int i = 0; i < content->ChildCount(); ++i)
      if (auto* b = content->GetChild(i)->gameObject()->GetComponent<WorldSelect::WorldSelectBanner>();
          b && b->MapID == kWorld)
        banner = b;
    EXPECT_TRUE(banner) << "the world's banner is offered";
    if (!banner) return false;
    TapControl(banner->Button.Get());
    return MapShown();
  }
  bool MapShown() {
    if (!StepUntil([] { return MapSequence::Ins() && MapSequence::Ins()->State() == MapSequence::eState::Map &&
                               LoadingManager::Ins()->IsDone(); }, 900))
      return false;
    EXPECT_EQ(MapSequence::Ins()->MapID, kWorld);
    return true;
  }
  // Reads conversations through and closes the map's message dialogs until
  // the map waits for the player, or an ordeal is offered.
  bool MapGoesOnUntilIdle(bool stopAtOffer = false) {
    for (int i = 0; i < 400; ++i) {
      MapManager* manager = MapManager::Ins();
      if (!manager) return false;
      if (stopAtOffer && manager->OrdealDialog && manager->OrdealDialog->gameObject()->ActiveInHierarchy())
        return true;
      if (manager->IsIdle() && !manager->ConversationDialog) return !stopAtOffer;
      if (auto* conversation = manager->ConversationDialog.Get();
          conversation && conversation->State() == Conversation::ConversationDialog::eState::Display)
        TapControl(conversation->ProgressButton.Get());
      else if (auto* ok = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)))) {
        Step(40);  // its way in
        TapControl(ok->OkButton.Get());
      }
      Step(10);
    }
    return false;
  }
  MapScene::StepObject* StepAt(int id) { return MapScene::MapView::Ins()->FindStepObject(id); }

  // On the map before the ordeal step: walks there, accepts the ordeal, plays
  // it (auto) from the song select it leads to, and comes back to the map.
  UserDatas::ScoreResult PlayTheOrdeal() {
    UserDatas::ScoreResult played;
    TapControl(StepAt(kOrdealStep)->StepButton.Get());
    EXPECT_TRUE(MapGoesOnUntilIdle(true)) << "the ordeal is offered after its conversation";
    if (HasFailure()) return played;
    EXPECT_EQ(Saved(kOrdealStep), ID::StepStateID::OnEvent) << "saved when offered";
    Step(60);  // its way in
    SaveScreenshot("round-map-ordeal-offer");
    TapControl(MapManager::Ins()->OrdealDialog->OkButton.Get());

    SongSelectSequence* select = SongSelectShown();
    EXPECT_TRUE(select) << "the ordeal leads to song select";
    if (!select) return played;
    EXPECT_EQ(SceneResources::Ins()->OrdealID, kOrdeal);
    EXPECT_EQ(select->SongID(), ID::SongID(ID::SongID::u001)) << "the ordeal's song";
    const ID::DifficultID difficulty = select->DifficultID();
    EXPECT_TRUE(difficulty == ID::DifficultID::Normal || difficulty == ID::DifficultID::Hard) << difficulty.EnumName();
    SaveScreenshot("round-ordeal-songselect");

    SceneResources::Ins()->IsAuto = true;
    TapControl(SongSelect::SongInfo::Ins()->PlayButton.Get());
    Option::OptionDialog* confirm = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (confirm = engine::FindObjectOfType<Option::OptionDialog>()) &&
                                       confirm->IsTransitionable(); }, 240));
    if (!confirm) return played;
    TapControl(confirm->PlayConfirmEnterButton.Get());
    EXPECT_TRUE(StepUntil([] { return PlaySequence::Ins() && PlaySequence::Ins()->State() == PlaySequence::eState::Play; },
                          60 * 30))
        << "the ordeal's play starts";
    ResultSequence* result = ResultShown();
    EXPECT_TRUE(result);
    if (!result || !ResultSequence::Info() || !ResultSequence::Info()->LastResult) return played;
    played = *ResultSequence::Info()->LastResult;
    lastTotalTP = ResultSequence::Info()->GetTotalTP();
    SaveScreenshot("round-ordeal-result");
    TapControl(result->OkButton.Get());
    EXPECT_TRUE(MapShown()) << "the ordeal's result leads back to the map";
    EXPECT_TRUE(MapGoesOnUntilIdle()) << "the step's after part runs to its end";
    return played;
  }
};

TEST_F(MapOrdealRound, HomeMapOrdealPlayResultMapAndASecondStartGoesOnFromThere) {
  ASSERT_TRUE(TitleShown());
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(HomeShown());
  const int tpBefore = TP();
  ASSERT_TRUE(MapOfTheWorldFromHome());
  ASSERT_TRUE(MapGoesOnUntilIdle()) << "the opening conversation is read through";
  EXPECT_EQ(MapManager::Ins()->StepID, 0);
  Step(40);
  SaveScreenshot("round-map");

  const UserDatas::ScoreResult played = PlayTheOrdeal();
  ASSERT_FALSE(HasFailure());
  SaveScreenshot("round-map-after-ordeal");
  EXPECT_EQ(played.StatusID, ID::PlayStateID::Perfect);
  EXPECT_TRUE(played.IsCompleted) << "the gauge reached the ordeal's count";
  EXPECT_EQ(MapManager::Ins()->StepID, kOrdealStep);

  // Saved: the result and the play counters of the chart, the points, the
  // ordeal, the step, its event and reward.
  const UserDatas::ResultKey chart(ID::SongID::u001, played.DifficultID);
  auto best = UserDatas::ResultFiles::Ins().Load(chart, false);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->Score, played.Score);
  auto stats = UserDatas::SongStatisticsFiles::Ins().Load(UserDatas::SongStatisticsKey(ID::SongID::u001, played.DifficultID),
                                                          false);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->PlayCount, 1);
  EXPECT_EQ(TP(), tpBefore + lastTotalTP);
  EXPECT_GT(lastTotalTP, 0);
  EXPECT_TRUE(kOrdeal.IsAchieved());
  EXPECT_EQ(kOrdeal.Status()->GetChallengesCount(), 1);
  EXPECT_EQ(Saved(kOrdealStep), ID::StepStateID::AfterEvent);
  EXPECT_EQ(ID::EventID::Main01_Song01.Status()->GetStatusID(), ID::EventStateID::Achieved);
  EXPECT_EQ(ID::RewardID::Main01_Song01.Status()->GetStatusID(), ID::RewardStateID::Achived);
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(ID::SongID::u003, ID::DifficultID::Hard)) << "the reward's difficulty";
  const std::map<std::string, std::string> files = DataFiles();
  for (const std::string& file :
       {UserDatas::OrdealStatusKey(kOrdeal).FilePath(), UserDatas::MapStatusKey(kWorld).FilePath(), chart.FilePath()})
    EXPECT_TRUE(files.count(file)) << file;

  // A second start on the same folder: the map goes on from the ordeal step,
  // with nothing of it offered or told again.
  const int tpAfter = TP();
  Restart();
  ASSERT_TRUE(TitleShown());
  EXPECT_EQ(TP(), tpAfter);
  EXPECT_TRUE(kOrdeal.IsAchieved());
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(HomeShown());
  ASSERT_TRUE(MapOfTheWorldFromHome());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
  EXPECT_EQ(MapManager::Ins()->StepID, kOrdealStep);
  Step(120);
  EXPECT_TRUE(MapManager::Ins()->IsIdle()) << "no conversation nor offer starts";
  EXPECT_FALSE(MapManager::Ins()->ConversationDialog);
  EXPECT_EQ(Saved(kOrdealStep), ID::StepStateID::AfterEvent);
  EXPECT_EQ(kOrdeal.Status()->GetChallengesCount(), 1);
  SaveScreenshot("round-map-second-start");
}

}  // namespace
