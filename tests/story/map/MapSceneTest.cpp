// The world map from the built content as the player reaches it: home, the
// world select and the map scene with its layout, steps, ways, prices and the
// character; a fresh map starts on step 0 and plays its opening
// conversation; a world without a layout says so and goes home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardStateID.h"
#include "save/progress/MapStatus.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatus.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/files/SaveChange.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/select/ActorSelectDialog.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/title/TitleSequence.h"
#include "story/conversation/ConversationDialog.h"
#include "story/map/MapActor.h"
#include "story/map/MapInfo.h"
#include "story/map/MapManager.h"
#include "story/map/MapRes.h"
#include "story/map/MapSequence.h"
#include "story/map/MapView.h"
#include "story/map/StepObject.h"
#include "story/map/WayObject.h"
#include "story/worldselect/WorldSelectBanner.h"
#include "story/worldselect/WorldSelectDialog.h"
#include "tests/scenes/characters/ActorSelectSteps.h"
#include "tests/story/map/support/MapTest.h"

namespace {

using namespace tw::test::map;


// Goes the way a player goes, by taps from the title on, where the tests after it open the map
// directly. Each tap waits for the scene or dialog it is meant for to report itself ready, as a
// tap sent during a transition could be lost.
TEST_F(MapScene_, HomeAndTheWorldSelectLeadToTheMapOfTheChosenWorld) {
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  TapAt({kWidth / 2.0f, kHeight / 2.0f});
  ASSERT_TRUE(StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }));
  Step(60);
  HomeScene::HomeSequence* home = HomeScene::HomeSequence::Ins();
  TapControl(home->MapButton.Get());
  ASSERT_TRUE(StepUntil([&] { return home->WorldSelectDialog() != nullptr; }, 60));
  auto* select = dynamic_cast<WorldSelect::WorldSelectDialog*>(home->WorldSelectDialog());
  ASSERT_TRUE(select);
  // The dialog existing is not enough: its banners are looked up and tapped below, so it has to
  // reach Display first.
  ASSERT_TRUE(StepUntil([&] { return select->State() == WorldSelect::WorldSelectDialog::eState::Display; }, 300));
  WorldSelect::WorldSelectBanner* first = nullptr;
  auto* content = select->MainSlider->content.Get();
  // Children without a banner component leave first null and the search goes on, so the first real
  // banner is taken wherever it sits. With no banner at all the loop runs out and the assertion
  // after it stops the test before first is used.
  for (int i = 0; i < content->ChildCount() && !first; ++i)
    first = content->GetChild(i)->gameObject()->GetComponent<WorldSelect::WorldSelectBanner>();
  ASSERT_TRUE(first);
  // Copied before the tap, because the comparison happens once the map has taken over, when the
  // banner may be gone.
  const ID::MapID chosen = first->MapID;
  TapControl(first->Button.Get());

  ASSERT_TRUE(StepUntil([] { return MapSequence::Ins() && MapSequence::Ins()->State() == MapSequence::eState::Map; }, 900));
  EXPECT_EQ(MapSequence::Ins()->MapID, chosen);
  ASSERT_TRUE(MapScene::MapRes::Ins()->MapInfo);
  EXPECT_EQ(MapScene::MapRes::Ins()->MapInfo->SourceID(), chosen);
  // The view has to build one step object for each step of the layout, neither dropping nor
  // doubling any.
  EXPECT_EQ(MapView::Ins()->StepObjects.size(), MapScene::MapRes::Ins()->MapInfo->StepInfos.size());
  EXPECT_TRUE(MapView::Ins()->BackImage->GetSprite()) << "the background comes from the map's resources";
}

TEST_F(MapScene_, AFreshMapStartsOnStepZeroAndPlaysItsOpeningConversation) {
  ASSERT_TRUE(OpenMap(ID::MapID::Main_00));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 0; }, 120));
  MapView* view = MapView::Ins();
  // Asserted, not just expected, because the lines below index into both lists; a shorter list
  // would be read past its end.
  ASSERT_EQ(view->StepObjects.size(), 4u);
  ASSERT_EQ(view->WayObjects.size(), 3u);
  // Step 0 reached, its neighbour reachable, the rest not yet.
  EXPECT_EQ(view->StepObjects[0]->State, StepObject::eState::Arrival);
  EXPECT_EQ(view->StepObjects[1]->State, StepObject::eState::NewStep);
  // The price on a step is that of the way leading to it: 0 here fits way 0, which shows no price,
  // while way 1 shows 30tp and step 2 asks for 30 in the move tests.
  EXPECT_EQ(view->StepObjects[1]->RequireTP, 0);
  EXPECT_EQ(view->StepObjects[2]->State, StepObject::eState::NoArrival);
  // The arrival is saved before the opening conversation runs. The same step reads AfterEvent at
  // the end of this test, so the two checks together fix when the save changes.
  EXPECT_EQ(Saved(ID::MapID::Main_00, 0), ID::StepStateID::BeforeEvent);
  // Prices: the free way shows none; the others show theirs.
  EXPECT_FALSE(view->WayObjects[0]->TextObject->ActiveSelf());
  EXPECT_TRUE(view->WayObjects[1]->TextObject->ActiveSelf());
  EXPECT_EQ(view->WayObjects[1]->TpText->GetText(), "30tp");
  // The character stands on step 0.
  EXPECT_EQ(Map::MapActor::Ins()->StepID, 0);
  EXPECT_TRUE(Map::MapActor::Ins()->ActorImage->GetSprite());
  SaveScreenshot("map-main00-fresh");

  // A second after entering, the opening conversation starts.
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 180));
  EXPECT_EQ(ManagerState(), MapManager::eState::Event);
  EXPECT_EQ(MapManager::Ins()->EventState, MapManager::eEventState::StartConv);
  Conversation::ConversationDialog* conversation = MapManager::Ins()->ConversationDialog.Get();
  // The manager holds the conversation before it is ready for input, so its own state is waited
  // for separately.
  ASSERT_TRUE(StepUntil([&] { return conversation->State() == Conversation::ConversationDialog::eState::Display; }, 300));
  Step(30);
  SaveScreenshot("map-main00-opening-conversation");
  // Read through to the end.
  engine::Ptr<Conversation::ConversationDialog> held(conversation);
  // At most 60 rounds of 10 steps, so a conversation that does not end fails the wait below
  // instead of hanging the run. The pointer is tested before each read, since the dialog can go
  // away after its last line, and a tap goes out only in Display, not while the dialog is opening
  // or closing.
  for (int i = 0; i < 60 && held; ++i) {
    if (held->State() == Conversation::ConversationDialog::eState::Display) TapControl(held->ProgressButton.Get());
    Step(10);
  }
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 900));
  EXPECT_EQ(Saved(ID::MapID::Main_00, 0), ID::StepStateID::AfterEvent);
}

TEST_F(MapScene_, AWorldWithoutALayoutSaysSoAndGoesHome) {
  // Set before the map opens, so the message is already allowed whenever the missing layout gets
  // reported.
  AllowLog("no map layout at Maps/MapID/Main_03");
  ASSERT_TRUE(OpenMap(ID::MapID::Main_03));
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 300));
  auto* ok = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
  ASSERT_TRUE(ok);
  Step(40);
  SaveScreenshot("map-missing-layout");
  TapControl(ok->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Home; }, 600));
  // The map's sequence may be gone by the time home is reached. The exit code is compared while
  // the sequence still exists; otherwise the fallback lets the flow state checked above decide.
  EXPECT_EQ(MapSequence::Ins() ? MapSequence::Ins()->ExitCode : MapSequence::eExitCode::Home,
            MapSequence::eExitCode::Home);
}

}  // namespace

namespace {


// One walk through every kind of move, with the balance followed along: step 0 to 1 for free at 0,
// step 1 to 2 refused at 0, then paid from 100 down to 70, and back to 1 still at 70. Each part
// starts from the state the one before it left, so their order matters.
TEST_F(MapMove, AFreeWayMovesAtOnceAndAPricedOneAsksAndCharges) {
  OpenAfterOpening();
  // The free way: no question, no charge; the plain step counts as done.
  ASSERT_TRUE(StepAt(1)->StepButton->IsInteractable());
  TapControl(StepAt(1)->StepButton.Get());
  // StepID alone could change while the move is still running. Waiting for idle as well makes the
  // checks on the save and the figure look at a finished move.
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 1 && MapManager::Ins()->IsIdle(); }, 300));
  EXPECT_EQ(Saved(ID::MapID::Main_00, 1), ID::StepStateID::AfterEvent);
  EXPECT_EQ(Map::MapActor::Ins()->StepID, 1);
  EXPECT_EQ(TP(), 0);
  EXPECT_EQ(StepAt(2)->State, StepObject::eState::NewStep);
  EXPECT_EQ(StepAt(2)->RequireTP, 30);

  // Too few points: the refusal, nothing changes.
  Step(40);
  TapControl(StepAt(2)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 120));
  auto* refusal = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
  EXPECT_EQ(refusal->Text->GetText(), MapManager::NotEnoughTPText);
  Step(40);
  TapControl(refusal->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
  EXPECT_EQ(MapManager::Ins()->StepID, 1);
  // NewStep, seen on this step above, is a state of the view: it says the step can be tapped. The
  // save keeps NoArrival until the move has really been made, and a refusal must not change that.
  EXPECT_EQ(Saved(ID::MapID::Main_00, 2), ID::StepStateID::NoArrival);

  // With the points: asked, then paid and moved.
  UserData::Actor()->SetTP(100);
  Step(40);
  TapControl(StepAt(2)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 120));
  auto* question = dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)));
  EXPECT_EQ(question->Text->GetText(), "30TP を消費して\nこのステップに移動しますか？");
  Step(40);
  SaveScreenshot("map-main00-price-question");
  TapControl(question->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 2 && MapManager::Ins()->IsIdle(); }, 300));
  // 100 less the way's price of 30. The charge has to happen exactly once, although the move
  // passes through a question first.
  EXPECT_EQ(TP(), 70);
  EXPECT_EQ(Saved(ID::MapID::Main_00, 2), ID::StepStateID::AfterEvent);

  // Back to a reached step: no question, no charge.
  Step(60);
  TapControl(StepAt(1)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 1 && MapManager::Ins()->IsIdle(); }, 300));
  EXPECT_EQ(TP(), 70);
  Step(60);
  SaveScreenshot("map-main00-walked");
}

// A price below zero must not turn into a gain: subtracting -20 from 50 would give 70, but the
// balance has to stay at 50.
TEST_F(MapMove, AWayPricedBelowZeroIsFreeAndGivesNoPoints) {
  OpenAfterOpening();
  // Changed in the loaded layout, after the map is open, so the price is replaced in memory for
  // this test and the built content stays untouched.
  MapScene::MapRes::Ins()->MapInfo->WayInfos[0].RequireTP = -20;  // the way 0 - 1
  UserData::Actor()->SetTP(50);
  Step(2);
  TapControl(StepAt(1)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 1 && MapManager::Ins()->IsIdle(); }, 300));
  // The arrival above already came without anybody answering a dialog; this also rules out a
  // question left open afterwards.
  EXPECT_FALSE(DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)));
  EXPECT_EQ(TP(), 50);
}

// Each moment a file of the move lands is a moment the game may be stopped:
// the data folder as it lies just before that write, started again, must
// hold the move and its payment together or neither.
TEST_F(MapMove, AStopDuringAPricedMoveNeverLeavesAFreeMoveNorPointsPaidForNothing) {
  OpenAfterOpening();
  TapControl(StepAt(1)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 1 && MapManager::Ins()->IsIdle(); }, 300));
  UserData::Actor()->SetTP(100);
  Step(40);

  // One captured moment: the whole data folder as path and bytes, taken while the file named in
  // before had not yet landed. The paths are relative to the data folder, so the replay can write
  // them back with the same names.
  struct Stop {
    std::string before;  // the file about to land
    std::map<std::string, std::string> files;
  };
  std::vector<Stop> stops;
  // The hook runs ahead of each rename, so the target still has its old content, or is absent, in
  // the snapshot. It holds references to locals of this test and hands back the earlier hook,
  // which has to be put in place again before the test ends.
  auto previous = engine::FileSystem::SetBeforeRenameHook([&](const auto&, const std::filesystem::path& target) {
    stops.push_back({std::filesystem::relative(target, data->Path()).generic_string(), DataFiles()});
  });
  TapControl(StepAt(2)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 120));
  Step(40);
  stops.clear();  // the moments of the move itself, from the yes on
  TapControl(dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)))->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 2 && MapManager::Ins()->IsIdle(); }, 300));
  // Has to come before the replay: a save made during a restart would otherwise add to stops while
  // the loop below is walking it.
  engine::FileSystem::SetBeforeRenameHook(previous);
  // The hook sees only the moments before a write, so the state after the last one is added by
  // hand. It is the case in which the move has surely landed: step 2 reached and TP() at 70.
  stops.push_back({"nothing (the move is over)", DataFiles()});

  std::vector<std::string> order;
  for (const Stop& stop : stops) order.push_back(stop.before);
  // Three entries mean at least two writes plus the closing one added by hand. It also makes sure
  // that order is not empty before front is read.
  ASSERT_GE(order.size(), 3u);
  // The order carries the guarantee. If the arrival or the payment landed ahead of the journal, a
  // stop right after it would leave one half of the move with nothing on disk to tell of the
  // other.
  EXPECT_EQ(order.front(), UserDatas::SaveChange::JournalPath()) << "the journal lands before the arrival and the payment";
  EXPECT_NE(std::find(order.begin(), order.end(), "Localfiles/ActorData.twp"), order.end());

  for (const Stop& stop : stops) {
    SCOPED_TRACE("stopped before " + stop.before + " landed");
    // Emptied first, so that files which landed later than this moment do not stay behind and
    // complete the move by accident.
    std::filesystem::remove_all(data->Path());
    std::filesystem::create_directories(data->Path());
    for (const auto& [path, bytes] : stop.files) data->Write(path, bytes);
    // Save data kept in memory from the previous round would hide the files just written back, and
    // the restart would not be reading this moment at all.
    engine::SaveFiles::ClearCache();
    Restart();
    // Both outcomes are accepted, but not a mix. Arrived with 100 would be a free move, not
    // arrived with 70 a payment for nothing. Which one applies is read from the restored save, not
    // from the name of the stop.
    const bool arrived = !Saved(ID::MapID::Main_00, 2).IsNoArrival();
    EXPECT_EQ(TP(), arrived ? 70 : 100);
    // Whichever moment the game starts from, the restart has to be finished with the journal and
    // leave none behind.
    EXPECT_FALSE(data->Exists(UserDatas::SaveChange::JournalPath()));
    ASSERT_TRUE(OpenMap(ID::MapID::Main_00));
    ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
    // The opened map must agree with the save: the character is on step 2 after a move that
    // counts, else still on step 1 where it began.
    EXPECT_EQ(MapManager::Ins()->StepID, arrived ? 2 : 1);
    EXPECT_EQ(Map::MapActor::Ins()->StepID, MapManager::Ins()->StepID);
  }
}

}  // namespace

namespace {

using MapActorSelect = tw::test::ActorSelectSteps<MapMove>;

// The figure on the map shows the main character chosen in the header's
// character select as soon as the select closes.

TEST_F(MapActorSelect, TheFigureFollowsAMainCharacterChosenOnTheMap) {
  using ActorSelect::ActorSelectDialog;
  // The start has to differ from the character chosen later, or the figure would match without
  // having changed.
  ASSERT_EQ(UserData::Actor()->MainID, ID::ActorID::Marbelle);
  auto status = UserDatas::MapStatusFiles::Ins().Load(ID::MapID::Main_01, false);
  ASSERT_TRUE(status);
  // With step 0 already at AfterEvent the map has no opening conversation to play and goes idle by
  // itself. Save below is given just the key, so the changes have to be made on the object that
  // Load returned.
  status->StepStatus = {{0, ID::StepStateID::AfterEvent}};
  status->LastStepID = 0;
  UserDatas::MapStatusFiles::Ins().Save(UserDatas::MapStatusKey(ID::MapID::Main_01));
  ASSERT_TRUE(OpenMap(ID::MapID::Main_01));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
  Map::MapActor* figure = Map::MapActor::Ins();
  // The walk animation runs on its own, so either of its frames 0 and 1 counts as showing the
  // character. The sprite is tested first, so that an empty image cannot match a frame that is
  // missing as well.
  auto shows = [&](ID::ActorID actor) {
    const auto& sprite = figure->ActorImage->GetSprite();
    const int walk = ID::ActorCommonAnimeID::Walk.IntValue();
    return sprite && (sprite == actor.GetSprite(walk, 0) || sprite == actor.GetSprite(walk, 1));
  };
  ASSERT_TRUE(StepUntil([&] { return shows(ID::ActorID::Marbelle); }, 30));
  SaveScreenshot("map-figure-before-select");

  HeaderObject* header = MapSequence::Ins()->Header.Get();
  ASSERT_TRUE(header);
  ActorSelectDialog* dialog = nullptr;
  ASSERT_TRUE(OpenActorSelect(header, dialog)) << "the map's header opens the character select";
  ASSERT_TRUE(ChooseMainActor(dialog, ID::ActorID::Pelwyn));
  ASSERT_EQ(UserData::Actor()->MainID, ID::ActorID::Pelwyn);
  ASSERT_TRUE(CloseActorSelect(dialog));
  EXPECT_TRUE(StepUntil([&] { return shows(ID::ActorID::Pelwyn); }, 10)) << "the figure is the new main character";
  // The same object as before the select: the figure was updated in place, and the map around it
  // was not rebuilt.
  EXPECT_EQ(figure, Map::MapActor::Ins()) << "without loading the map again";
  Step(30);
  SaveScreenshot("map-figure-after-select");
}

TEST_F(MapMove, ARewardStepShowsItsDialogAndSavesTheRewardOnce) {
  // The step's new companion is one a new save does not have yet.
  const ID::ActorID companion = ID::RewardID::Main01_Actor01.ActorID();
  ASSERT_TRUE(companion.IsValid());
  // Without this the unlock check further down would prove nothing, as the companion could have
  // been there from the start.
  EXPECT_FALSE(UserData::Unlock()->IsUnlocked(companion));
  // Main_01 walked up to its ordeal step, whose event is done.
  auto status = UserDatas::MapStatusFiles::Ins().Load(ID::MapID::Main_01, false);
  ASSERT_TRUE(status);
  // Both steps before the reward are done and the character stands on step 1, so step 2 is the
  // next one to reach and no earlier event gets in the way.
  status->StepStatus = {{0, ID::StepStateID::AfterEvent}, {1, ID::StepStateID::AfterEvent}};
  status->LastStepID = 1;
  UserDatas::MapStatusFiles::Ins().Save(UserDatas::MapStatusKey(ID::MapID::Main_01));
  ASSERT_TRUE(OpenMap(ID::MapID::Main_01));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle() && MapManager::Ins()->StepID == 1; }, 300));
  UserData::Actor()->SetTP(50);
  Step(40);
  TapControl(StepAt(2)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 120));
  auto* question = dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)));
  Step(40);
  TapControl(question->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 300));
  auto* reward = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
  EXPECT_EQ(reward->Text->GetText(), MapManager::ActorRewardText);
  // The way from step 1 to 2 costs 20, so 50 becomes 30. It is already paid when the reward dialog
  // shows.
  EXPECT_EQ(TP(), 30);
  const auto* given = ID::RewardID::Main01_Actor01.Status();
  ASSERT_TRUE(given);
  EXPECT_EQ(given->GetStatusID(), ID::RewardStateID::Achived) << "saved before the dialog shows";
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(companion)) << "the companion joins";
  Step(40);
  SaveScreenshot("map-main01-reward");
  TapControl(reward->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle() && MapManager::Ins()->StepID == 2; }, 300));
  EXPECT_EQ(Saved(ID::MapID::Main_01, 2), ID::StepStateID::AfterEvent);
  EXPECT_EQ(ID::EventID::Main01_Actor01.Status()->GetStatusID(), ID::EventStateID::Achieved);
  // Touching the step again replays the event without a second reward.
  Step(40);
  TapControl(StepAt(2)->StepButton.Get());
  // A dialog that should stay away cannot be waited for, so a fixed stretch is run instead, long
  // enough for the replayed event to end, as the idle check below confirms.
  Step(120);
  EXPECT_FALSE(DialogManager::Ins()->ExistDialog(typeid(OkDialog)));
  EXPECT_TRUE(MapManager::Ins()->IsIdle());
}

}  // namespace

namespace {


TEST_F(MapOrdeal, AcceptingTheOrdealLeavesForSongSelectWithIt) {
  OpenBeforeOrdeal();
  ArriveAtOrdeal();
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->OrdealDialog && MapManager::Ins()->OrdealDialog->gameObject()->ActiveInHierarchy(); }, 300));
  EXPECT_EQ(MapManager::Ins()->EventState, MapManager::eEventState::OrdealDialog);
  EXPECT_EQ(Saved(ID::MapID::Main_01, 1), ID::StepStateID::OnEvent) << "saved when offered";
  ::OrdealDialog* offer = MapManager::Ins()->OrdealDialog.Get();
  // The expected text includes its markup, since GetText returns the string as set, tags and all.
  EXPECT_EQ(offer->RequestText->GetText(), "ゲージ <color=#E26719><size=120%>2本</size></color> 以上でクリア！");
  // A copy of the scene's template, with its own parts; the template stays as it was.
  ::OrdealDialog* original = MapManager::Ins()->OrdealDialogOriginal.Get();
  ASSERT_NE(offer, original);
  EXPECT_FALSE(original->gameObject()->ActiveSelf());
  EXPECT_NE(original->RequestText->GetText(), offer->RequestText->GetText());
  // A copied dialog whose fields still pointed into the template would put its text on the hidden
  // template and listen to buttons nobody sees. Every part the dialog uses is therefore followed
  // up to its root.
  for (const engine::Component* part :
       std::vector<const engine::Component*>{offer->RequestText.Get(), offer->Text.Get(), offer->Image.Get(),
                                             offer->OkButton.Get(), offer->NoButton.Get()}) {
    ASSERT_TRUE(part);
    bool inCopy = false;
    // Climbs from the part through its parents until it meets the copy's own object. Running out
    // of parents means that the part belongs somewhere else, and the message then names it.
    for (const engine::Transform* t = part->transform(); t && !inCopy; t = t->Parent())
      inCopy = t->gameObject() == offer->gameObject();
    EXPECT_TRUE(inCopy) << part->gameObject()->Name();
  }
  Step(60);
  SaveScreenshot("map-main01-ordeal-offer");
  TapControl(offer->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect; }, 600));
  // The chosen ordeal travels to song select through SceneResources, which outlives the map scene.
  EXPECT_EQ(SceneResources::Ins()->OrdealID, ID::OrdealID::Main01_Song01);
}

TEST_F(MapOrdeal, ADeclinedOrdealIsOfferedAgainOnTheSameDialog) {
  OpenBeforeOrdeal();
  ArriveAtOrdeal();
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->OrdealDialog && MapManager::Ins()->OrdealDialog->IsDisplay(); }, 300));
  engine::Ptr<::OrdealDialog> first(MapManager::Ins()->OrdealDialog.Get());
  Step(40);
  TapControl(first->NoButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
  EXPECT_EQ(Saved(ID::MapID::Main_01, 1), ID::StepStateID::OnEvent) << "the step stays offered";
  // The declined dialog has to be hidden before the next tap, so that the display seen further
  // down can only come from the second offer.
  ASSERT_TRUE(StepUntil([&] { return !first->gameObject()->ActiveSelf(); }, 120));

  // Touching the step again repeats the event, on the same dialog.
  Step(20);
  TapControl(StepAt(1)->StepButton.Get());
  // The repeated event plays its conversation before the offer, so each round taps it onward if it
  // is ready. The loop ends early at the offer, or after 80 rounds of 10 steps, which the
  // assertion below then reports.
  for (int i = 0; i < 80 && !(MapManager::Ins()->OrdealDialog && MapManager::Ins()->OrdealDialog->IsDisplay()); ++i) {
    if (auto* conv = MapManager::Ins()->ConversationDialog.Get();
        conv && conv->State() == Conversation::ConversationDialog::eState::Display)
      TapControl(conv->ProgressButton.Get());
    Step(10);
  }
  ASSERT_TRUE(MapManager::Ins()->OrdealDialog && MapManager::Ins()->OrdealDialog->IsDisplay());
  // The same dialog object as the first time: offering again reuses the copy and does not make
  // another.
  EXPECT_EQ(MapManager::Ins()->OrdealDialog.Get(), first.Get());
  EXPECT_EQ(MapManager::Ins()->EventState, MapManager::eEventState::OrdealDialog);
}

// The skip is chosen by the number of tries already made, so that count is saved before the map
// opens. TP() starts at 600, the skip costs 500, and 100 is left, which both the closing dialog
// and the balance have to show.
TEST_F(MapOrdeal, TheSkipForPointsLowersTheBalanceAndRunsTheAfterPart) {
  auto ordeal = UserDatas::OrdealStatusFiles::Ins().Load(ID::OrdealID::Main01_Song01, true);
  ASSERT_TRUE(ordeal);
  ordeal->ChallengesCount = 4;  // past the first price row: 500
  UserDatas::OrdealStatusFiles::Ins().Save(UserDatas::OrdealStatusKey(ID::OrdealID::Main01_Song01));
  UserData::Actor()->SetTP(600);
  OpenBeforeOrdeal();
  ArriveAtOrdeal();
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(YesNoDialog)); }, 300));
  auto* question = dynamic_cast<YesNoDialog*>(DialogManager::Ins()->GetDialog(typeid(YesNoDialog)));
  EXPECT_EQ(question->Text->GetText(), "500TP で課題曲をスキップできるよ！\nスキップする？");
  Step(40);
  TapControl(question->OkButton.Get());
  ASSERT_TRUE(StepUntil([] { return DialogManager::Ins()->ExistDialog(typeid(OkDialog)); }, 300));
  auto* done = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog)));
  EXPECT_EQ(done->Text->GetText(), "課題曲をスキップしました！\n600TP → 100TP");
  EXPECT_EQ(TP(), 100);
  EXPECT_TRUE(ID::OrdealID::Main01_Song01.IsAchieved());
  // The skip marks the ordeal as achieved without counting as a try: the 4 saved above is still 4.
  EXPECT_EQ(ID::OrdealID::Main01_Song01.Status()->GetChallengesCount(), 4) << "no play counted";
  Step(40);
  SaveScreenshot("map-main01-ordeal-skipped");
  TapControl(done->OkButton.Get());
  // The after-conversation, then the reward's dialogs, then idle with the step done.
  for (int i = 0; i < 200 && !MapManager::Ins()->IsIdle(); ++i) {
    // A conversation comes first, and a dialog is answered only when none is ready, so a round
    // makes one tap at most. The mix of conversations and dialogs can thus change without this
    // loop knowing their number or order.
    if (auto* conv = MapManager::Ins()->ConversationDialog.Get();
        conv && conv->State() == Conversation::ConversationDialog::eState::Display)
      TapControl(conv->ProgressButton.Get());
    else if (auto* ok = dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog))))
      TapControl(ok->OkButton.Get());
    Step(10);
  }
  // The loop also ends when its 200 rounds are used up, so idle has to be checked again before the
  // saved results mean anything.
  ASSERT_TRUE(MapManager::Ins()->IsIdle());
  EXPECT_EQ(Saved(ID::MapID::Main_01, 1), ID::StepStateID::AfterEvent);
  EXPECT_EQ(ID::EventID::Main01_Song01.Status()->GetStatusID(), ID::EventStateID::Achieved);
  EXPECT_EQ(ID::RewardID::Main01_Song01.Status()->GetStatusID(), ID::RewardStateID::Achived);
}

}  // namespace
