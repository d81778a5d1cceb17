// The map's changes of several records, with the game killed at every
// moment of their writes or the disk full from each write on, and started
// again on the files: a priced move (arrival and payment), and an ordeal
// skipped for points followed by its reward and the event's end. Each
// change is all old or all new; nothing is paid for nothing or had free.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/RewardID.h"
#include "save/actor/ActorData.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/progress/OrdealStatus.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "story/map/StepObject.h"
#include "tests/save/support/KillMoments.h"
#include "tests/story/map/support/MapTest.h"

namespace {

using namespace tw::test::map;

class MapChanges : public MapOrdeal {
 protected:
  // Taps the yes of the question on screen.
  bool AnswerYes() {
    if (!StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 300)) return false;
    Step(40);
    TapControl(dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)))->OkButton.Get());
    return true;
  }

  void SetUp() override {
    MapOrdeal::SetUp();
    // A full disk refuses every write; the save layer says so.
    AllowLog("No space left on device");
    AllowLog("SaveChange: ");
  }
};

TEST_F(MapChanges, APricedMoveIsArrivedAndPaidOrNeither) {
  OpenAfterOpening();
  TapControl(StepAt(1)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 1 && MapManager::Ins()->IsIdle(); }, 300));
  UserData::Actor()->SetTP(100);
  const tw::test::ActionUnderTest move{
      [&] {
        TapControl(StepAt(2)->StepButton.Get());
        ASSERT_TRUE(AnswerYes());
        ReadThrough(1200);
        Step(10);
      },
      [&] {
        log->Clear();
        Restart();
      },
      [] {
        return tw::test::Values{{"move:TP", UserData::Actor()->TP},
                                {"move:arrived", !Saved(ID::MapID::Main_00, 2).IsNoArrival()}};
      },
      [&] {
        ASSERT_TRUE(OpenMap(ID::MapID::Main_00));
        ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
        Step(40);
        ASSERT_EQ(MapManager::Ins()->StepID, 1);
      }};
  tw::test::ExpectKillsLeaveAllOrNothing(data->Path(), move);
  tw::test::ExpectFullDiskLeavesAllOrNothing(data->Path(), move, [&](bool saved) {
    // A refused move puts the character back where it was, and says so.
    EXPECT_EQ(MapManager::Ins()->StepID, saved ? 2 : 1);
    EXPECT_EQ(log->Contains("MapMove is not saved"), !saved);
    if (saved) return;
    auto* told = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->Text->GetText(), MapManager::NotSavedText);
    Step(40);
    SaveScreenshot("map-move-not-saved");
  });
}

TEST_F(MapChanges, ASkippedOrdealAndItsRewardArePaidAndGivenOrNeither) {
  const ID::OrdealID ordeal = ID::OrdealID::Main01_Song01;
  const ID::RewardID reward = ID::RewardID::Main01_Song01;
  auto status = UserDatas::OrdealStatusFiles::Ins().Load(ordeal, true);
  status->ChallengesCount = 4;  // past the first price row: 500
  UserDatas::OrdealStatusFiles::Ins().Save(UserDatas::OrdealStatusKey(ordeal));
  UserData::Actor()->SetTP(600);
  const tw::test::ActionUnderTest skip{
      [&] {
        TapControl(dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)))->OkButton.Get());
        Step(10);
        ReadThrough(3000);
        Step(10);
      },
      [&] {
        log->Clear();
        Restart();
      },
      [ordeal, reward] {
        UserDatas::UnlockData* unlock = UserData::Unlock();
        return tw::test::Values{
            {"skip:TP", UserData::Actor()->TP},
            {"skip:achieved", ordeal.IsAchieved()},
            {"skip:attempts", ordeal.Status()->GetChallengesCount()},
            {"reward:given", reward.Status()->GetStatusID().IntValue()},
            {"reward:Hard", unlock->IsUnlocked(reward.SongID(), ID::DifficultID::Hard)},
            {"reward:Awake", unlock->IsUnlocked(reward.SongID(), ID::DifficultID::Awake)},
            {"event:done", ID::EventID::Main01_Song01.Status()->GetStatusID().IntValue()},
            {"event:step", Saved(ID::MapID::Main_01, 1).IntValue()}};
      },
      [&] {
        // On the ordeal's step with the skip offered.
        Walk(ID::MapID::Main_01, {{0, ID::StepStateID::AfterEvent}}, 0);
        ASSERT_TRUE(OpenMap(ID::MapID::Main_01));
        ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle() && MapManager::Ins()->StepID == 0; }, 300));
        Step(40);
        ArriveAtOrdeal();
        ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 300));
        Step(40);
      }};
  tw::test::ExpectKillsLeaveAllOrNothing(data->Path(), skip);
  tw::test::ExpectFullDiskLeavesAllOrNothing(data->Path(), skip);
}

}  // namespace
