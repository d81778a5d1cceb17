/*
 * Runs the world map as a state machine: entering places the character, idle waits for a touch, a
 * move checks and pays for a way, and an event plays its conversation, reward and ordeal in turn.
 * What remains to be played is worked out from the saved step, reward and ordeal states, so an
 * event can be taken up again after the player has left for an ordeal. OnStep is the shared path
 * for arriving on a step and may itself choose the next state. Writes that belong together are
 * grouped in a SaveChange, and a failed commit is reported to the player.
 */
#include "story/map/MapManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Map.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/YesNoDialog.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/OrdealStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardStateID.h"
#include "masterdata/ids/RewardTypeID.h"
#include "masterdata/ids/SongID.h"
#include "story/StoryDebugFlags.h"
#include "masterdata/ids/ConversationStateID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/StepAttributeID.h"
#include "masterdata/ids/StepConditionID.h"
#include "save/actor/ActorData.h"
#include "save/files/SaveChange.h"
#include "save/progress/ConversationStatus.h"
#include "save/progress/EventStatus.h"
#include "save/progress/OrdealStatus.h"
#include "save/progress/RewardStatus.h"
#include "save/unlock/UnlockData.h"
#include "save/progress/MapStatusFiles.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"
#include "story/map/MapActor.h"
#include "story/map/MapInfo.h"
#include "story/map/MapRes.h"
#include "story/map/MapSequence.h"
#include "story/map/MapView.h"
#include "story/map/MapViewScroll.h"
#include "story/map/StepObject.h"

namespace MapScene {

TW_DEFINE_TYPE(MapManager, "MapScene.MapManager") {
  TW_FIELD(ContaintsGroup);
  TW_FIELD(BackButton);
  TW_FIELD(ResetButton);
  TW_FIELD(OrdealDialogOriginal);
  TW_FIELD(IbaraScreenEffect);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteEnter);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteMove);
  TW_METHOD(ExecuteEvent);
  TW_METHOD(ExecuteDone);
}

namespace {

constexpr int kHomeFadeIn = 1000;
constexpr int kHomeFadeOut = 2000;
constexpr int kWorldFadeIn = 500;
constexpr int kResumeFade = 1000;

// The unlocks a reward grants, in the live record and written.
void SaveRewardUnlocks(ID::RewardID reward) {
  // The one caller runs this inside its open MapReward change, which ties the unlocks to the
  // reward's state. A reward may name a map, a song and an actor at once, so the tests are not
  // alternatives; a song is opened only in the difficulties the reward lists.
  UserDatas::UnlockData* unlock = UserData::Unlock();
  if (!unlock) return;
  if (reward.MapID().IsValid()) unlock->SetUnlock(reward.MapID());
  if (reward.SongID().IsValid())
    for (ID::DifficultID difficulty : reward.DifficultIDs()) unlock->SetUnlock(reward.SongID(), {difficulty});
  if (reward.ActorID().IsValid()) unlock->SetUnlock(reward.ActorID());
  unlock->SaveThis("");
}

std::string SkipQuestion(std::int32_t price) { return NetFormat::Composite(MapManager::SkipQuestionText, {price}); }

std::string SkippedMessage(std::int32_t before, std::int32_t after) {
  return NetFormat::Composite(MapManager::SkippedText, {before, after});
}

std::string MoveQuestion(std::int32_t price) { return NetFormat::Composite(MapManager::MoveQuestionText, {price}); }

void ScrollToActor(bool skip) {
  MapViewScroll* scroll = MapViewScroll::Ins();
  Map::MapActor* actor = Map::MapActor::Ins();
  if (scroll && actor && actor->ActorImage) scroll->SetTarget(actor->ActorImage->rectTransform(), skip);
}

}  // namespace

void MapManager::Awake() {
  SingletonStateInScene::Awake();
  if (BackButton)
    BackButton->SetCallback([this] {
      // GoNext disables the button outside Idle, but only from the first state change on, so the
      // state is tested here as well.
      if (!IsIdle()) return;
      SE_Common::PlayNegative();
      if (MapSequence* sequence = MapSequence::Ins()) sequence->ExitHome();
      GoNext(eState::Done);
    });
  if (ResetButton)
    ResetButton->SetCallback([this] {
      if (IsIdle()) ScrollToActor(false);
    });
}

ID::MapID MapManager::MapID() const {
  MapSequence* sequence = MapSequence::Ins();
  // Without a sequence the map falls back to Main_00, and MapStatus and SetStepState then work on
  // that map's records.
  return sequence ? sequence->MapID : ID::MapID::Main_00;
}

UserDatas::MapStatus* MapManager::MapStatus() const {
  // The caller gets a bare pointer and owns nothing: the record lives only as long as
  // MapStatusFiles keeps it. Callers test for null.
  return UserDatas::MapStatusFiles::Ins().Load(MapID(), false).get();
}

const Map::MapInfo* MapManager::MapInfo() const {
  MapRes* res = MapRes::Ins();
  return res ? res->MapInfo.get() : nullptr;
}

void MapManager::GoNext(eState state, bool blockSameState) {
  SingletonStateInScene::GoNext(state, blockSameState);
  // Any state change ends the current event phase, so ExecuteEvent sets EventState afresh as it
  // goes along.
  EventState = eEventState::Invalid;
  const bool idle = state == eState::Idle;
  if (BackButton) BackButton->SetInteractable(idle);
  if (ResetButton) ResetButton->SetInteractable(idle);
  if (MapViewScroll* scroll = MapViewScroll::Ins()) {
    // The filter is the opposite of the buttons: active in every state but Idle.
    if (scroll->FilterObject) scroll->FilterObject->SetActive(!idle);
    if (!idle) scroll->UpdateTarget();
  }
}

void MapManager::SetStepState(std::int32_t step, ID::StepStateID state) {
  UserDatas::MapStatus* status = MapStatus();
  // A step without a saved record is passed over silently, so a call does not prove that the state
  // was stored.
  if (UserDatas::StepStatus* saved = status ? status->GetStatus(step) : nullptr) saved->UpdateID(MapID(), state);
}

void MapManager::RefreshIcons() {
  if (MapView* view = MapView::Ins())
    for (const auto& step : view->StepObjects)
      if (step) step->UpdateInfo();
}

bool MapManager::IsOrdealRewardStacked(ID::StepStateID state, ID::OrdealID ordeal) {
  // The ordeal is passed but its after part is still to come. ExecuteEvent sets OnEvent before it
  // offers an ordeal, and for such a step only PlayAfterOrdealDialog moves it on to AfterEvent.
  return state == ID::StepStateID::OnEvent && ordeal.IsValid() && ordeal.IsAchieved();
}

void MapManager::OnStep(std::int32_t step, bool isAutoTransition) {
  // With isAutoTransition the arrival itself picks the next state. Entering the map and returning
  // after a failed save pass false, because they pick the state themselves.
  StepID = step;
  const Map::MapInfo* info = MapInfo();
  const Map::StepInfo* stepInfo = info ? info->GetStepInfo(step) : nullptr;
  if (Map::MapActor* actor = Map::MapActor::Ins()) actor->SetStepID(step);
  UserDatas::MapStatus* status = MapStatus();
  // ExecuteEnter starts from this step on the next visit.
  if (status) status->LastStepID = step;

  UserDatas::StepStatus* saved = status ? status->GetStatus(step) : nullptr;
  // Only a first arrival may write Arrival; on a later visit it would overwrite a state further
  // along.
  if (saved && saved->StateID == ID::StepStateID::NoArrival) {
    saved->UpdateID(MapID(), ID::StepStateID::Arrival);
    if (MapView* view = MapView::Ins()) view->UpdateUserStepState();
  }
  const ID::EventID eventID = stepInfo ? stepInfo->EventID : ID::EventID::Invalid;
  if (eventID.IsValid()) {
    CurrentEventID = eventID;
    // Read after the update above, so a first arrival is judged as Arrival and not as NoArrival.
    saved = status ? status->GetStatus(step) : nullptr;
    const ID::StepStateID state = saved ? saved->StateID : ID::StepStateID::NoArrival;
    if (state.IsFirstEventProgress()) {
      // A passed ordeal with its after part due must stay in OnEvent. Set back to BeforeEvent, it
      // would no longer count as stacked, and ExecuteEvent would play the after conversation
      // without giving the reward.
      if (!IsOrdealRewardStacked(state, eventID.OrdealID())) SetStepState(step, ID::StepStateID::BeforeEvent);
      if (isAutoTransition) GoNext(eState::Event);
    } else if (isAutoTransition) {
      // An event past its first run is not replayed on arrival; touching the step again does that.
      GoNext(eState::Idle);
    }
    return;
  }
  // A step without an event is complete as soon as it is reached. The Invalid ID makes the call
  // write the step's state alone.
  SetCompeteStep(step, ID::EventID::Invalid);
  CurrentEventID = ID::EventID::Invalid;
  if (isAutoTransition) GoNext(eState::Idle);
}

void MapManager::SetCompeteStep(std::int32_t step, ID::EventID eventID) {
  UserDatas::SaveChange change("MapEvent");
  SetStepState(step, ID::StepStateID::AfterEvent);
  if (eventID.IsValid())
    if (auto* status = dynamic_cast<UserDatas::EventStatus*>(eventID.Status()))
      status->UpdateID(eventID, ID::EventStateID::Achieved, false);
  // The message is queued and not waited for, as this is no routine: the icons are refreshed and
  // the caller carries on even after a failed save.
  if (!change.Commit()) DialogManager::Add_Ok(NotSavedText, nullptr, true);
  RefreshIcons();
}

void MapManager::OnStepTouch(std::int32_t step) {
  // Touching the step underfoot enters the Event state, also when its event is finished. Without
  // an event only the sound is left out.
  if (step == StepID) {
    if (CurrentEventID.IsValid()) SE_Common::Play(Tarnwick::SE_Common::Cue::Button_Decision);
    GoNext(eState::Event);
    return;
  }
  // ExecuteMove reads its target from here, so it is set before the state changes.
  RequireStepID = step;
  GoNext(eState::Move);
}

void MapManager::UpdateMapCompleteState() {
  const Map::MapInfo* info = MapInfo();
  // A map is complete when the ordeal on its completion step is passed. With no such step, or no
  // ordeal on it, the map is neither completed nor open: the screen effect stays off and the music
  // is that of an uncompleted map.
  const Map::StepInfo* complete = info ? info->FindStepInfo(ID::StepAttributeID::CompleteStep) : nullptr;
  const ID::OrdealID ordeal = complete ? complete->EventID.OrdealID() : ID::OrdealID::Invalid;
  const bool completed = complete && ordeal.IsValid() && ordeal.IsAchieved();
  const bool open = complete && ordeal.IsValid() && !ordeal.IsAchieved();
  if (IbaraScreenEffect) IbaraScreenEffect->SetActive(open);
  SoundManager* sound = SoundManager::IsExist() ? SoundManager::Ins() : nullptr;
  if (!sound) return;
  using Tarnwick::SystemBGM::Cue;
  const Cue cue = MapID().GetBgmID(completed);
  if (cue == Cue::Home) {
    // When the home music was the last cue it is resumed, not started over, so it goes on where it
    // was.
    if (sound->HomeBGM.LastCue == static_cast<int>(Cue::Home))
      sound->HomeBGM.Resume(kResumeFade);
    else
      sound->HomeBGM.PlayAndSetFade(Cue::Home, kHomeFadeIn, kHomeFadeOut);
  } else {
    sound->HomeBGM.PlayAndSetFade(cue, kWorldFadeIn, 0);
  }
  sound->HomeBGM.Resume(kResumeFade);
}

engine::Routine MapManager::ExecuteLoading() { co_return; }
engine::Routine MapManager::ExecuteDone() { co_return; }

engine::Routine MapManager::ExecuteEnter() {
  // Drops the ordeal chosen on an earlier visit; ExecuteEvent sets it again just before leaving
  // for one.
  SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
  const Map::MapInfo* info = MapInfo();
  UserDatas::MapStatus* status = MapStatus();
  // Nothing moves the map on from here: without its layout or its status it stays in this state.
  if (!info || !status) {
    engine::Log::Error("MapManager: the map is not loaded");
    co_return;
  }
  std::int32_t candidate = status->LastStepID;
  // Step IDs are taken to run from 0 to the count less one. With 12 steps, a saved -1 or 12 is
  // replaced by the step marked FirstStep, or by 0 if there is none.
  if (candidate < 0 || candidate >= static_cast<std::int32_t>(info->StepInfos.size())) {
    const Map::StepInfo* first = info->FindStepInfo(ID::StepAttributeID::FirstStep);
    candidate = first ? first->StepID : 0;
  }
  // The candidate must also have been reached. On a map without any arrival the entry is therefore
  // step 0, whichever step is marked FirstStep.
  bool reached = false;
  for (const UserDatas::StepStatus& step : status->StepStatus)
    if (step.StepID == candidate && !step.StateID.IsNoArrival()) reached = true;
  if (!reached) candidate = 0;

  // The view is built before OnStep runs, because placing the character needs the step objects;
  // without them SetStepID returns before moving it.
  if (MapView* view = MapView::Ins()) {
    view->Initialize(*info);
    view->UpdateUserStepState();
  }
  if (Map::MapActor* actor = Map::MapActor::Ins()) actor->Initialize();
  OnStep(candidate, false);
  ScrollToActor(true);
  UpdateMapCompleteState();
  co_yield engine::WaitForSeconds{1.0f};

  // Read after OnStep, which may have just moved the step to BeforeEvent; the opening test below
  // depends on that.
  const UserDatas::StepStatus* saved = MapStatus() ? MapStatus()->GetStatus(StepID) : nullptr;
  const ID::StepStateID state = saved ? saved->StateID : ID::StepStateID::NoArrival;
  const ID::EventID eventID = CurrentEventID;
  // Two cases start an event without a touch: a passed ordeal whose after part is due, as on the
  // return from playing it, and the opening conversation of the first step. Everything else waits
  // in Idle.
  const bool stacked = eventID.IsValid() && IsOrdealRewardStacked(state, eventID.OrdealID());
  const bool opening = eventID.AttributeID() == ID::StepAttributeID::FirstStep && eventID.ConvID().IsValid() &&
                       state == ID::StepStateID::BeforeEvent;
  GoNext(stacked || opening ? eState::Event : eState::Idle);
}

engine::Routine MapManager::ExecuteIdle() {
  // Picks up the states changed by the move or event that has just ended. The loop does no work of
  // its own; touches and buttons leave it through GoNext.
  RefreshIcons();
  while (true) co_yield nullptr;
}

engine::Routine MapManager::ExecuteMove() {
  const Map::MapInfo* info = MapInfo();
  UserDatas::MapStatus* status = MapStatus();
  const Map::StepInfo* target = info ? info->GetStepInfo(RequireStepID) : nullptr;
  if (!info || !status || !target) {
    GoNext(eState::Idle);
    co_return;
  }
  const ID::EventID eventID = target->EventID;
  const ID::StepConditionID condition = eventID.ConditionID();
  // Tested before the arrival state, so an unmet condition also bars a step that was reached
  // earlier.
  if (condition.IsValid() && !condition.IsPassable()) {
    SE_Common::PlayInvalid();
    co_yield DialogManager::Wait_Ok(condition.Message(), nullptr, true);
    GoNext(eState::Idle);
    co_return;
  }
  auto stateOf = [&](std::int32_t id) {
    const UserDatas::StepStatus* s = status->GetStatus(id);
    // A step without a record counts as not reached.
    return s ? s->StateID : ID::StepStateID::NoArrival;
  };
  // A step reached before costs nothing and needs no adjoining way: the character is put there
  // from anywhere on the map.
  if (!stateOf(RequireStepID).IsNoArrival()) {
    SE_Map::Play(Tarnwick::SE_Map::Cue::Map_MoveStep);
    OnStep(RequireStepID, true);
    co_return;
  }
  MapView* view = MapView::Ins();
  StepObject* object = view ? view->FindStepObject(RequireStepID) : nullptr;
  // Refused before the question, so the player is not asked to confirm a move they cannot pay for.
  if (object && !object->EnoughTP()) {
    SE_Common::PlayInvalid();
    co_yield DialogManager::Wait_Ok(NotEnoughTPText);
    GoNext(eState::Idle);
    co_return;
  }
  // Takes the cheapest way whose other end has been reached, wherever the character stands. With
  // ways priced 5 and 3 from reached steps and one priced 1 from an unreached step, the one priced
  // 3 is taken. Equal prices keep the first in list order.
  const Map::WayInfo* way = nullptr;
  for (const Map::WayInfo& w : info->WayInfos) {
    if (!w.Touches(RequireStepID)) continue;
    const std::int32_t other = w.InStepID == RequireStepID ? w.OutStepID : w.InStepID;
    if (stateOf(other).IsNoArrival()) continue;
    if (!way || w.RequireTP < way->RequireTP) way = &w;
  }
  if (!way) {
    engine::Log::Error("WayInfo NotFound / ReqStepID : " + std::to_string(RequireStepID));
    GoNext(eState::Idle);
    co_return;
  }
  // A way priced 0 or less is free: a price below 0 never adds points.
  const std::int32_t price = std::max(way->RequireTP, 0);
  if (price >= 1) {
    YesNoDialog* question = DialogManager::Add_YesNo(MoveQuestion(price));
    if (question) {
      co_yield question->WaitDone();
      if (!question->IsYes()) {
        GoNext(eState::Idle);
        co_return;
      }
    }
  }
  // A short pause before a step that opens straight on an ordeal, with no conversation to lead in.
  if (!eventID.ConvID().IsValid() && eventID.OrdealID().IsValid()) co_yield engine::WaitForSeconds{0.5f};
  // The arrival and the payment are saved together, or neither.
  const std::int32_t from = StepID;
  // The old step is noted before this, since OnStep overwrites StepID and MoveNotSaved needs it.
  // Nothing waits between opening the change and its commit, so no other routine step falls in
  // between.
  UserDatas::SaveChange change("MapMove");
  change.Value("Map", MapID().EnumName());
  change.Value("Step", RequireStepID);
  change.Value("Price", price);
  // Runs inside the open change so that the arrival is part of it. It also picks the next state
  // before the commit is known; if the commit fails, MoveNotSaved replaces that state with Idle.
  OnStep(RequireStepID, true);
  SE_Map::Play(Tarnwick::SE_Map::Cue::Map_MoveStep);
  if (UserDatas::ActorData* actor = UserData::Actor()) actor->IncrementTP(-price);
  if (!change.Commit()) MoveNotSaved(from);
}

void MapManager::MoveNotSaved(std::int32_t from) {
  // The records are back as their files are; the character goes back too.
  OnStep(from, false);
  // OnStep refreshes the view only on a first arrival, and the old step was reached long before.
  // Without this call the view would go on showing the refused arrival.
  if (MapView* view = MapView::Ins()) view->UpdateUserStepState();
  GoNext(eState::Idle);
  SE_Common::PlayInvalid();
  DialogManager::Add_Ok(NotSavedText, nullptr, true);
}

engine::Routine MapManager::WaitConversationDialog(std::shared_ptr<Conversation::ConversationInfo> info) {
  if (!info) co_return;
  MapSequence* sequence = MapSequence::Ins();
  HeaderObject* header = sequence ? sequence->Header.Get() : nullptr;
  // Switched off again at the end of the routine. An early exit added after this line would leave
  // the filter on.
  if (header && header->FilterObject) header->FilterObject->SetActive(true);
  DialogManager* manager = DialogManager::Ins();
  IDialog* dialog = manager ? manager->CreateDialog(ID::CommonDialogID::Conversation.IntValue(), -1) : nullptr;
  auto* conversation = dynamic_cast<Conversation::ConversationDialog*>(dialog);
  // A missing dialog, or one of another type, is logged and the conversation skipped; the caller
  // then continues as after a normal one.
  if (conversation) {
    ConversationDialog = conversation;
    conversation->Initialize(info);
    // The dialog may close after this manager is gone, so the callback holds a checked pointer; a
    // bare this could dangle.
    engine::Ptr<MapManager> self(this);
    conversation->OnCloseed() += [self] {
      if (self) self->ConversationDialog = nullptr;
    };
    co_yield conversation->WaitDone();
  } else {
    engine::Log::Error("MapManager: the conversation dialog has no template");
  }
  if (header && header->FilterObject) header->FilterObject->SetActive(false);
}

engine::Routine MapManager::WaitWorldCompleteDialog(ID::EventID eventID) {
  // Every other event ends here at once, so callers can wait on this routine without testing the
  // event first.
  if (eventID.IntValue() != ID::EventID::Main02_Song05.IntValue()) co_return;
  co_yield DialogManager::Wait_Ok(
      MapID().DispName() +
          " クリア！\n\n現在解放されているシナリオはここまでとなります。\nアップデートをお待ちください！",
      nullptr, true);
}

engine::Routine MapManager::WaitRewardDialog(ID::EventID eventID) {
  const ID::RewardID reward = eventID.RewardID();
  const UserDatas::IRewardStatus* status = reward.IsValid() ? reward.Status() : nullptr;
  // Only a reward still in NoAchived is handed out, so replaying an event does not grant it twice.
  if (!reward.IsValid() || !status || status->GetStatusID() != ID::RewardStateID::NoAchived) co_return;

  // The unlocks, the reward's state and its items are saved together, or none.
  {
    // All is granted and committed before the first announcement, so leaving during the dialogs
    // costs the player nothing.
    UserDatas::SaveChange change("MapReward");
    change.Value("Reward", reward.EnumName());
    SaveRewardUnlocks(reward);
    if (auto* written = dynamic_cast<UserDatas::RewardStatus*>(reward.Status()))
      written->UpdateID(reward, ID::RewardStateID::Achived);
    ID::RewardID::OnAchived(reward);
    // No announcement follows a failed commit. Callers learn of it through RewardOwed, which finds
    // the reward still in NoAchived.
    if (!change.Commit()) {
      SE_Common::PlayInvalid();
      co_yield DialogManager::Wait_Ok(NotSavedText, nullptr, true);
      co_return;
    }
  }
  co_yield reward.LoadSprite();

  // Each part of the reward is announced in its own dialog, one after another, with an empty yield
  // after each so that the next does not open in the same step of the routine.
  if (reward.MapID().IsValid()) {
    SE_System::Play(Tarnwick::SE_System::Cue::Unlock);
    std::string text = WorldRewardText;
    if (eventID.AttributeID() == ID::StepAttributeID::CompleteStep) text = MapID().DispName() + " クリア！\n\n" + text;
    co_yield DialogManager::Wait_Ok(text, nullptr, true);
    co_yield nullptr;
  }
  if (reward.SongID().IsValid()) {
    if (reward.RewardTypeID() == ID::RewardTypeID::Song) {
      SE_System::Play(Tarnwick::SE_System::Cue::Unlock);
      co_yield DialogManager::Wait_Ok(SongRewardText, reward.SongID().GetJacket(), true);
      co_yield nullptr;
    } else if (reward.RewardTypeID() == ID::RewardTypeID::Difficulty) {
      SE_System::Play(Tarnwick::SE_System::Cue::Unlock);
      // The last listed difficulty supplies the jacket for the whole group; an empty list falls
      // back to Easy.
      const ID::DifficultID last = reward.DifficultIDs().empty() ? ID::DifficultID::Easy : reward.DifficultIDs().back();
      co_yield DialogManager::Wait_Ok(DifficultyRewardText, reward.SongID().GetJacket(last), true);
      co_yield nullptr;
    }
  }
  if (reward.ActorID().IsValid()) {
    SE_System::Play(Tarnwick::SE_System::Cue::Unlock);
    co_yield DialogManager::Wait_Ok(ActorRewardText,
                                    reward.ActorID().GetSprite(ID::ActorCommonAnimeID::Idle.IntValue(), 0), false);
    co_yield nullptr;
  }
  const std::vector<::ItemCount>& items = reward.ItemDatas();
  if (!items.empty()) {
    SE_Map::Play(Tarnwick::SE_Map::Cue::Map_ItemPick);
    // A single item is announced by name; several share one general text and show the first item's
    // icon.
    const ID::ItemID first = items.front().ItemID;
    const std::string text = items.size() > 1 ? std::string(ItemsRewardText) : first.DisplayName() + ItemRewardSuffix;
    // Named first: the compiler destroys a conditional's temporary twice inside a co_yield operand.
    std::shared_ptr<engine::Sprite> icon = first.IsValid() ? first.IconSprite() : nullptr;
    co_yield DialogManager::Wait_Ok(text, icon, false);
    co_yield nullptr;
  }
}

bool MapManager::RewardOwed(ID::EventID eventID) {
  const ID::RewardID reward = eventID.RewardID();
  const UserDatas::IRewardStatus* status = reward.IsValid() ? reward.Status() : nullptr;
  // A missing reward or status counts as nothing owed, so such an event can still be completed.
  return status && status->GetStatusID() == ID::RewardStateID::NoAchived;
}

engine::Routine MapManager::PlayAfterOrdealDialog() {
  const ID::EventID eventID = CurrentEventID;
  // A null info ends the wait at once, so an event without an after conversation goes straight to
  // its reward.
  co_yield WaitConversationDialog(MapResExtensions::GetInfo(eventID.AfterConvID()));
  if (eventID.RewardID().IsValid()) co_yield WaitRewardDialog(eventID);
  // A reward the disk refused is still owed: the after part runs again next time.
  if (RewardOwed(eventID)) co_return;
  {
    // Comes after the reward on purpose: with AfterEvent stored first, a refused reward would no
    // longer count as stacked and would not be offered again.
    UserDatas::SaveChange change("MapEvent");
    if (auto* status = dynamic_cast<UserDatas::EventStatus*>(eventID.Status()))
      status->UpdateID(eventID, ID::EventStateID::Achieved, false);
    SetStepState(StepID, ID::StepStateID::AfterEvent);
    if (!change.Commit()) {
      SE_Common::PlayInvalid();
      co_yield DialogManager::Wait_Ok(NotSavedText, nullptr, true);
      co_return;
    }
  }
  co_yield WaitWorldCompleteDialog(eventID);
}

engine::Routine MapManager::ExecuteEvent() {
  // Kept in a local for the whole routine, as CurrentEventID can change during the waits.
  const ID::EventID eventID = CurrentEventID;
  UserDatas::MapStatus* status = MapStatus();
  const UserDatas::StepStatus* saved = status ? status->GetStatus(StepID) : nullptr;
  const ID::StepStateID state = saved ? saved->StateID : ID::StepStateID::NoArrival;
  const ID::OrdealID ordeal = eventID.OrdealID();
  // For the endings that run PlayAfterOrdealDialog: it may have completed the step, so the view's
  // step states are refreshed too.
  auto backToIdle = [this] {
    GoNext(eState::Idle);
    if (MapView* view = MapView::Ins()) view->UpdateUserStepState();
  };

  // The start conversation was already played before the ordeal was offered, so only the after
  // part follows.
  if (IsOrdealRewardStacked(state, ordeal)) {
    EventState = eEventState::AfterConv;
    co_yield PlayAfterOrdealDialog();
    backToIdle();
    co_return;
  }
  if (std::shared_ptr<Conversation::ConversationInfo> conv = MapResExtensions::GetInfo(eventID.ConvID())) {
    EventState = eEventState::StartConv;
    co_yield WaitConversationDialog(conv);
    if (auto* convStatus = dynamic_cast<UserDatas::ConversationStatus*>(eventID.ConvID().Status()))
      convStatus->UpdateID(eventID.ConvID(), ID::ConversationStateID::Achieved);
  }
  if (!ordeal.IsValid()) {
    if (eventID.RewardID().IsValid()) {
      EventState = eEventState::RewardDialog;
      co_yield WaitRewardDialog(eventID);
      // Returns before SetCompeteStep, so the step is not marked finished and touching it runs the
      // event again for the reward.
      if (RewardOwed(eventID)) {
        GoNext(eState::Idle);
        co_return;
      }
    }
    co_yield WaitWorldCompleteDialog(eventID);
    SetCompeteStep(StepID, eventID);
    GoNext(eState::Idle);
    co_return;
  }
  // The ordeal is passed but the step is not in OnEvent, so this is a replay: the after
  // conversation plays, while the reward and the step's state are left alone.
  if (ordeal.IsAchieved()) {
    if (std::shared_ptr<Conversation::ConversationInfo> after = MapResExtensions::GetInfo(eventID.AfterConvID())) {
      EventState = eEventState::AfterConv;
      co_yield WaitConversationDialog(after);
      if (auto* convStatus = dynamic_cast<UserDatas::ConversationStatus*>(eventID.AfterConvID().Status()))
        convStatus->UpdateID(eventID.AfterConvID(), ID::ConversationStateID::Achieved);
    }
    GoNext(eState::Idle);
    co_return;
  }

  // Stored before the ordeal is offered, because this state together with a passed ordeal is what
  // brings up the after part on return. If the player declines, it simply stays and a touch starts
  // the event again.
  SetStepState(StepID, ID::StepStateID::OnEvent);
  std::shared_ptr<engine::Sprite> picture;
  if (!ordeal.SongDatas().empty()) {
    co_yield ordeal.LoadSprite();
    picture = ordeal.GetSprite();
  }
  const UserDatas::IOrdealStatus* ordealStatus = ordeal.Status();
  // The price of passing without playing depends on the number of challenges so far, a missing
  // record counting as 0. At 0 or less no skip is offered.
  const std::int32_t skipPrice = ordeal.GetRemediesTP(ordealStatus ? ordealStatus->GetChallengesCount() : 0);
  if (skipPrice > 0) {
    EventState = eEventState::OrdealSkipDialog;
    UserDatas::ActorData* actor = UserData::Actor();
    // Too few points disable the button but do not hide the offer: with 3 TP and a price of 5 the
    // player sees the price and cannot accept.
    const bool affordable = actor && actor->TP >= skipPrice;
    YesNoDialog* question = DialogManager::Add_YesNo(SkipQuestion(skipPrice), picture,
                                                     [affordable](YesNoDialog* d) {
                                                       if (d->OkButton) d->OkButton->SetInteractable(affordable);
                                                     });
    if (question) co_yield question->WaitDone();
    // Any other answer falls through to the ordeal dialog below.
    if (question && question->IsYes() && actor) {
      // Noted before the payment for the message: 10 TP and a price of 3 show 10 and 7.
      const std::int32_t before = actor->TP;
      // The payment and the passed ordeal are saved together, or neither.
      UserDatas::SaveChange change("OrdealSkip");
      change.Value("Ordeal", ordeal.EnumName());
      change.Value("Price", skipPrice);
      actor->IncrementTP(-skipPrice);
      if (auto* written = dynamic_cast<UserDatas::OrdealStatus*>(ordeal.Status()))
        written->UpdateID(ordeal, ID::OrdealStateID::Achieved, false);
      if (!change.Commit()) {
        SE_Common::PlayInvalid();
        co_yield DialogManager::Wait_Ok(NotSavedText, nullptr, true);
        GoNext(eState::Idle);
        co_return;
      }
      co_yield DialogManager::Wait_Ok(SkippedMessage(before, actor->TP), nullptr, true);
      co_yield engine::WaitForSeconds{1.0f};
      // The step is already in OnEvent and the ordeal now passed, the same position as on the
      // return from a played one, so the after part follows directly.
      co_yield PlayAfterOrdealDialog();
      backToIdle();
      co_return;
    }
  }

  EventState = eEventState::OrdealDialog;
  SE_Map::Play(Tarnwick::SE_Map::Cue::Map_Ordeal);
  DialogManager* dialogs = DialogManager::Ins();
  // Created on first use and kept for later ordeals. This manager owns the instance and destroys
  // it in OnDestroy.
  if (!OrdealDialog && OrdealDialogOriginal) OrdealDialog = engine::Instantiate(*OrdealDialogOriginal.Get());
  if (!OrdealDialog || !dialogs) {
    engine::Log::Error("MapManager: the ordeal dialog has no template");
    GoNext(eState::Idle);
    co_return;
  }
  OrdealDialog->transform()->SetParent(dialogs->FullScreenLayer.Get(), false);
  // Nothing installs the catalogue's text for the shared dialog before the map needs it.
  if (!::OrdealDialog::RequestTextOf)
    ::OrdealDialog::RequestTextOf = [](int count) { return ID::OrdealID::GetOrdealDialogText(count); };
  OrdealDialog->SetRequestText(ordeal.RequireGaugeCount());
  OrdealDialog->SetImage(picture);
  dialogs->PushDialog(OrdealDialog.Get(), true);
  co_yield OrdealDialog->WaitDone();
  // The pointer is tested again because the dialog can be destroyed during the wait.
  if (!OrdealDialog || !OrdealDialog->IsYes()) {
    GoNext(eState::Idle);
    co_return;
  }
  // Passes the ordeal without playing it. Entering Event again finds it passed on a step in
  // OnEvent, so the after part plays.
  if (StoryDebugFlags::IsAutoCompOrdeal()) {
    if (auto* written = dynamic_cast<UserDatas::OrdealStatus*>(ordeal.Status()))
      written->UpdateID(ordeal, ID::OrdealStateID::Achieved, false);
    GoNext(eState::Event);
    co_return;
  }
  // Set before the exit starts, as this is how the chosen ordeal is handed on beyond this scene.
  SceneResources::Ins()->OrdealID = ordeal;
  if (MapSequence* sequence = MapSequence::Ins()) sequence->ExitOrdeal();
  GoNext(eState::Done);
}

void MapManager::OnDestroy() {
  // The instance lives under the dialog manager, which outlives the scene.
  if (OrdealDialog) engine::Object::Destroy(OrdealDialog->gameObject());
  SingletonStateInScene::OnDestroy();
}

void MapManager::OnCloned(const engine::CloneMap& map) {
  SingletonStateInScene::OnCloned(map);
  // Only the references set up in the scene are redirected; OrdealDialog and ConversationDialog
  // are filled in at run time and are not among them.
  engine::Retarget(ContaintsGroup, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(ResetButton, map);
  engine::Retarget(OrdealDialogOriginal, map);
  engine::Retarget(IbaraScreenEffect, map);
}

}  // namespace MapScene
