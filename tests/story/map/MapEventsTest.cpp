// A step's event as the player meets it on the built content: what each
// moment writes to the data folder, the after part of an ordeal passed away
// from the map with the dialogs of its reward, and a replayed event.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/EventRecord.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/SongID.h"
#include "save/actor/ActorData.h"
#include "save/keys/ConversationStatusKey.h"
#include "save/keys/EventStatusKey.h"
#include "save/keys/ItemStatusKey.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/keys/RewardStatusKey.h"
#include "save/progress/EventStatus.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/OrdealStatus.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"
#include "story/map/MapActor.h"
#include "tests/story/map/support/MapTest.h"

namespace {

using namespace tw::test::map;
using ID::StepStateID;
using UserDatas::ConversationStatusKey;
using UserDatas::EventStatusKey;
using UserDatas::RewardStatusKey;

// The ordeal saved as the play saves a clear.
void ClearOrdeal(ID::OrdealID ordeal) {
  auto status = UserDatas::OrdealStatusFiles::Ins().Load(ordeal, true);
  // An ASSERT in a helper returns from the helper only; the calling test goes on. The function has
  // to return void for it to compile.
  ASSERT_TRUE(status);
  status->StatusID = ID::OrdealStateID::Achieved;
  status->ChallengesCount = 1;
  // Save gets only the key, so the new state must already be set on the object that Load returned.
  UserDatas::OrdealStatusFiles::Ins().Save(UserDatas::OrdealStatusKey(ordeal));
}

// The unlock record as it lies in the data folder.
std::shared_ptr<UserDatas::UnlockData> UnlocksOnDisk() {
  // Without this the load could answer from memory, and a change never written would pass as
  // saved.
  engine::SaveFiles::ClearCache();
  return UserDatas::UnlockData::Load("", false);
}

using MapEvents = MapOrdeal;

// Reads the files at two moments: with the conversation open, when only the arrival is written,
// and after it, when conversation, event and step are all completed.
TEST_F(MapEvents, TheOpeningConversationAndAnEventWithoutOrdealAreOnFileWhenTheyEnd) {
  ASSERT_TRUE(OpenMap(ID::MapID::Main_00));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 240));
  EXPECT_EQ(OnDisk(ID::MapID::Main_00, 0), StepStateID::BeforeEvent) << "the arrival is saved";
  EXPECT_NE(OnDisk(ConversationStatusKey(ID::ConversationID::Main00_Start), "StatusID"), "Achieved");
  EXPECT_NE(OnDisk(EventStatusKey(ID::EventID::Main00_Start), "StatusID"), "Achieved");
  ReadThrough();
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(OnDisk(ConversationStatusKey(ID::ConversationID::Main00_Start), "StatusID"), "Achieved");
  EXPECT_EQ(OnDisk(EventStatusKey(ID::EventID::Main00_Start), "StatusID"), "Achieved");
  EXPECT_EQ(OnDisk(ID::MapID::Main_00, 0), StepStateID::AfterEvent);
}

TEST_F(MapEvents, AnItemRewardIsOnFileWhenItsDialogShows) {
  Walk(ID::MapID::Main_01, {{0, StepStateID::AfterEvent}, {1, StepStateID::AfterEvent}}, 1);
  OpenIdle(ID::MapID::Main_01);
  // Taken before the dialog exists, as the base for the count at the end; the exact number depends
  // on who else holds the sprite.
  const long holders = ID::ItemID(ID::ItemID::Exp_01).IconSprite().use_count();
  UserData::Actor()->SetTP(40);
  TapControl(StepAt(3)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 120));
  Step(40);
  TapControl(dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)))->OkButton.Get());
  // The checks in the callback run only if a dialog comes up, so the count proves that they ran,
  // and once.
  int shown = 0;
  // The callback belongs to the fixture but refers to locals of the test, so it must not be called
  // after the test body ends.
  OnOk = [&](OkDialog& dialog) {
    ++shown;
    EXPECT_EQ(dialog.Text->GetText(), "経験の書を見つけた！");
    EXPECT_EQ(dialog.Image->GetSprite(), ID::ItemID(ID::ItemID::Exp_01).IconSprite());
    // The stored text of a completed reward is Achived, while events and conversations store
    // Achieved. The comparison is exact, so the two must not be mixed.
    EXPECT_EQ(OnDisk(RewardStatusKey(ID::RewardID::Main01_Exp_01), "StatusID"), "Achived");
    EXPECT_EQ(OnDisk(UserDatas::ItemStatusKey(ID::ItemID::Exp_01), "Count"), "3");
  };
  ReadThrough();
  EXPECT_EQ(shown, 1);
  // The closed dialog keeps its picture: one holder more, none released twice.
  EXPECT_EQ(ID::ItemID(ID::ItemID::Exp_01).IconSprite().use_count(), holders + 1);
  EXPECT_EQ(OnDisk(ID::MapID::Main_01, 3), StepStateID::AfterEvent);
  EXPECT_EQ(OnDisk(EventStatusKey(ID::EventID::Main01_Exp01), "StatusID"), "Achieved");
}

TEST_F(MapEvents, TheOfferAndTheSkipOfAnOrdealAreOnFileWhenTheyShow) {
  auto ordeal = UserDatas::OrdealStatusFiles::Ins().Load(ID::OrdealID::Main01_Song01, true);
  ordeal->ChallengesCount = 4;  // past the first price row: 500
  UserDatas::OrdealStatusFiles::Ins().Save(UserDatas::OrdealStatusKey(ID::OrdealID::Main01_Song01));
  // Exactly the price, the smallest balance that can pay for the skip.
  UserData::Actor()->SetTP(500);
  OpenBeforeOrdeal();
  ArriveAtOrdeal();
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 300));
  EXPECT_EQ(OnDisk(ID::MapID::Main_01, 1), StepStateID::OnEvent) << "saved when offered";
  EXPECT_EQ(OnDisk(ConversationStatusKey(ID::ConversationID::Main01_Song01), "StatusID"), "Achieved");
  Step(40);
  TapControl(dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)))->OkButton.Get());
  std::vector<std::string> texts;
  OnOk = [&](OkDialog& dialog) {
    // The list is still empty only for the first dialog, the skip's; the reward's dialog that
    // follows passes these checks by. Adding the text before this test would turn them off.
    if (texts.empty()) {
      // A balance of exactly the price leaves nothing.
      EXPECT_EQ(dialog.Text->GetText(), "課題曲をスキップしました！\n500TP → 0TP");
      EXPECT_NE(data->Read("Localfiles/ActorData.twp").find("\"TP\": 0"), std::string::npos);
      EXPECT_EQ(OnDisk(UserDatas::OrdealStatusKey(ID::OrdealID::Main01_Song01), "StatusID"), "Achieved");
      EXPECT_EQ(OnDisk(UserDatas::OrdealStatusKey(ID::OrdealID::Main01_Song01), "ChallengesCount"), "4");
      // The ordeal is passed and paid but the event is still open, because its reward is yet to
      // come.
      EXPECT_NE(OnDisk(EventStatusKey(ID::EventID::Main01_Song01), "StatusID"), "Achieved");
    }
    texts.push_back(dialog.Text->GetText());
  };
  ReadThrough();
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(texts.size(), 2u) << "the skip, then the reward";
  EXPECT_EQ(OnDisk(EventStatusKey(ID::EventID::Main01_Song01), "StatusID"), "Achieved");
  EXPECT_EQ(OnDisk(ID::MapID::Main_01, 1), StepStateID::AfterEvent);
}

TEST_F(MapEvents, AReplayedPassedOrdealEventSavesItsAfterConversation) {
  Walk(ID::MapID::Main_01, {{0, StepStateID::AfterEvent}, {1, StepStateID::AfterEvent}}, 1);
  ClearOrdeal(ID::OrdealID::Main01_Song01);
  OpenIdle(ID::MapID::Main_01);
  EXPECT_NE(OnDisk(ConversationStatusKey(ID::ConversationID::Main01_Song01_After), "StatusID"), "Achieved");
  Map::MapActor* actor = Map::MapActor::Ins();
  TapControl(actor->ActorButton.Get());  // the character stands on the step: the same as touching it
  std::vector<ID::ConversationID> played;
  // The map may still be idle right after the tap, so the first pass must not end the loop; later
  // an idle map means that the event is over. At most 300 passes of 10 steps, 3000 in all.
  for (int i = 0; i < 300 && !(MapManager::Ins()->IsIdle() && i > 0); ++i) {
    if (auto* conv = MapManager::Ins()->ConversationDialog.Get()) {
      // One conversation is on screen for many passes; it is noted only when its ID differs from
      // the last one.
      if (played.empty() || played.back() != conv->Info->SourceID()) played.push_back(conv->Info->SourceID());
      if (conv->State() == Conversation::ConversationDialog::eState::Display) TapControl(conv->ProgressButton.Get());
    }
    Step(10);
  }
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(played, (std::vector<ID::ConversationID>{ID::ConversationID::Main01_Song01,
                                                     ID::ConversationID::Main01_Song01_After}));
  // A replay from the map writes this status, unlike the first run after a clear away from the
  // map, where MapAfterClear expects it to be left alone.
  EXPECT_EQ(OnDisk(ConversationStatusKey(ID::ConversationID::Main01_Song01_After), "StatusID"), "Achieved");
  EXPECT_FALSE(DialogManager::Ins()->ExistDialog(typeid(OkDialog))) << "no reward a second time";
}

TEST_F(MapEvents, AStepWhoseConditionIsNotMetRefusesTheMoveWithItsMessage) {
  Walk(ID::MapID::Main_01,
       {{0, StepStateID::AfterEvent}, {1, StepStateID::AfterEvent}, {3, StepStateID::AfterEvent}}, 3);
  OpenIdle(ID::MapID::Main_01);
  UserData::Actor()->SetTP(100);
  Step(2);
  // The refusal is not a disabled button: the step can be touched, and the message comes only
  // after the touch.
  ASSERT_TRUE(StepAt(4)->StepButton->IsInteractable()) << "joined to a completed step";
  TapControl(StepAt(4)->StepButton.Get());
  EXPECT_EQ(ReadThrough(600), std::vector<std::string>{"ランタン街道の出来事をすべて終えると進めます。"});
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(MapManager::Ins()->StepID, 3);
  EXPECT_EQ(OnDisk(ID::MapID::Main_01, 4), StepStateID::NoArrival);
  EXPECT_EQ(TP(), 100);

  // With the world's last event done, the same touch moves on (the way is free).
  auto done = UserDatas::EventStatusFiles::Ins().Load(ID::EventID::Main01_Song08, true);
  ASSERT_TRUE(done);
  done->UpdateID(ID::EventID::Main01_Song08, ID::EventStateID::Achieved, false);
  Step(20);
  TapControl(StepAt(4)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 4; }, 300));
  EXPECT_FALSE(DialogManager::Ins()->ExistDialog(typeid(OkDialog)));
  EXPECT_EQ(TP(), 100);
}

// After a clear away from the map, the next visit goes straight to the
// after-conversation and the reward's dialogs.
struct AfterClear {
  const char* name;
  int step;
  ID::EventID::Enum event;
  bool completeStep;  // the event's attribute taken as the completion step's
  std::vector<std::string> texts;
  ID::SongID::Enum song;
  ID::DifficultID::Enum jacket;  // of the song's dialog
  // Must be open on file when a dialog shows. It need not be the jacket's difficulty: the first
  // case shows Awake and checks Hard.
  ID::DifficultID::Enum unlocked;
};

class MapAfterClear : public MapOrdeal, public ::testing::WithParamInterface<AfterClear> {
 protected:
  void TearDown() override {
    // Runs after a failed ASSERT too, so the changed row does not reach later tests in the same
    // process.
    if (saved) *Row() = *saved;
    MapOrdeal::TearDown();
  }
  // The event's row of the live table.
  const std::shared_ptr<ID::EventRecord>& Row() const {
    // The ID's number is the index, so the table must keep its rows in ID order.
    return ID::EventID::Records()[static_cast<std::size_t>(ID::EventID(GetParam().event).IntValue())];
  }
  std::shared_ptr<ID::EventRecord> saved;
};

TEST_P(MapAfterClear, TheNextVisitRunsTheAfterConversationAndTheRewardDialogs) {
  const AfterClear& c = GetParam();
  const ID::EventID event(c.event);
  // Two dialogs in a row: the second comes while the first still fades out,
  // and the dialog manager shows it on a copy of the shared dialog.
  if (c.texts.size() > 1) AllowLog("OKダイアログが重複しました。");
  if (c.completeStep) {
    // Copies the record, not the pointer: a second pointer to the same record would change along
    // with it and restore nothing.
    saved = std::make_shared<ID::EventRecord>(*Row());
    Row()->AttributeID = ID::StepAttributeID::CompleteStep;
  }
  std::vector<std::pair<int, StepStateID>> walk{{0, StepStateID::AfterEvent}, {1, StepStateID::AfterEvent},
                                                {3, StepStateID::AfterEvent}};
  // The case's own step is taken out of the finished ones and added last as OnEvent. Step 1 gives
  // 0 and 3 finished and 1 open; step 5 removes nothing and gives 0, 1 and 3 finished and 5 open.
  std::erase_if(walk, [&](const auto& s) { return s.first == c.step; });
  walk.emplace_back(c.step, StepStateID::OnEvent);
  Walk(ID::MapID::Main_01, walk, c.step);
  // A step left OnEvent with its ordeal Achieved is what a clear away from the map leaves behind,
  // and what sends the map straight to AfterConv.
  ClearOrdeal(event.OrdealID());
  ASSERT_TRUE(OpenMap(ID::MapID::Main_01));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 300));
  EXPECT_EQ(MapManager::Ins()->EventState, MapManager::eEventState::AfterConv);
  EXPECT_EQ(MapManager::Ins()->ConversationDialog->Info->SourceID(), event.AfterConvID());
  Step(60);
  SaveScreenshot(std::string("map-main01-after-clear-") + c.name);

  const ID::SongID song(c.song);
  // Runs at each dialog, so with two dialogs the reward and the unlock must both be on file before
  // the first.
  OnOk = [&](OkDialog& dialog) {
    const std::string text = dialog.Text->GetText();
    EXPECT_EQ(OnDisk(RewardStatusKey(event.RewardID()), "StatusID"), "Achived") << "saved before " << text;
    EXPECT_TRUE(UnlocksOnDisk()->IsUnlocked(song, ID::DifficultID(c.unlocked))) << "saved before " << text;
    // The dialog of a new world hides its picture, while those for a song or a difficulty show the
    // song's jacket.
    if (text.find("ワールド") != std::string::npos) {
      EXPECT_FALSE(dialog.ImageObject->ActiveSelf()) << text;
    } else {
      // Checked apart, since two missing sprites would be equal and pass the comparison below.
      EXPECT_TRUE(dialog.Image->GetSprite()) << text;
      EXPECT_EQ(dialog.Image->GetSprite(), song.GetJacket(ID::DifficultID(c.jacket))) << text;
    }
  };
  EXPECT_EQ(ReadThrough(), c.texts);
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(OnDisk(EventStatusKey(event), "StatusID"), "Achieved");
  EXPECT_EQ(OnDisk(ID::MapID::Main_01, c.step), StepStateID::AfterEvent);
  EXPECT_NE(OnDisk(ConversationStatusKey(event.AfterConvID()), "StatusID"), "Achieved")
      << "the after part leaves the after-conversation's status";
}

// The second and third cases are the same event; the third takes its attribute as CompleteStep,
// which puts the clear message in front of the first dialog's text.
INSTANTIATE_TEST_SUITE_P(
    Rewards, MapAfterClear,
    ::testing::Values(
        AfterClear{"difficulty", 1, ID::EventID::Enum::Main01_Song01, false, {"新しい難易度が解き放たれた！"},
                   ID::SongID::Enum::u003, ID::DifficultID::Enum::Awake, ID::DifficultID::Enum::Hard},
        AfterClear{"world-and-song", 5, ID::EventID::Enum::Main01_Song02, false,
                   {"新しいワールドが解き放たれた！", "新しい楽曲が解き放たれた！"}, ID::SongID::Enum::u001,
                   ID::DifficultID::Enum::Easy, ID::DifficultID::Enum::Awake},
        AfterClear{"world-on-the-completion-step", 5, ID::EventID::Enum::Main01_Song02, true,
                   {"ランタン街道 クリア！\n\n新しいワールドが解き放たれた！", "新しい楽曲が解き放たれた！"},
                   ID::SongID::Enum::u001, ID::DifficultID::Enum::Easy, ID::DifficultID::Enum::Awake}),
    [](const ::testing::TestParamInfo<AfterClear>& info) {
      // Googletest allows only letters, digits and underscores in these names, so world-and-song
      // becomes worldandsong. Names must stay distinct without their hyphens.
      std::string name = info.param.name;
      std::erase(name, '-');
      return name;
    });

}  // namespace
