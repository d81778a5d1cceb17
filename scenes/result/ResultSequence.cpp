/*
 * Runs the result scene as a chain of states: Loading, InAnime, Display, DispIdle and Done, each
 * passing on through GoNext. OnLoad builds the background and fills the header, and ExecuteLoading
 * waits for the loading manager before the music starts. ExecuteDisplay plays the announcer, the
 * experience bars and the level-up dialogs in turn, then shows the buttons. OnOk and OnRetry store
 * ExitCode and go to Done, where the ratings are recalculated. Update runs beside the states and
 * keeps the background and button scale moving.
 */
#include "scenes/result/ResultSequence.h"

#include <cmath>

#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SoundExtensions.h"
#include "flow/audio/SoundManager.h"
#include "flow/audio/SystemVoice.h"
#include "flow/core/InterfacePtr.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/IDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "framework/core/UIExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/RectSizeFitter.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/IDExtensions.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "play/rating/RatingManager.h"
#include "play/stage/BackGroundCrossFadeObject.h"
#include "play/stage/BackGroundObject.h"
#include "play/stage/BackGroundSpineObject.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/result/ScoreResult.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/result/ActorInfoLine.h"
#include "scenes/result/ActorInfoObject.h"

namespace ResultScene {

TW_DEFINE_TYPE(ResultSequence, "ResultScene.ResultSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(Header);
  TW_FIELD(HeaderLayout);
  TW_FIELD(HeaderParent);
  TW_FIELD(OkButton);
  TW_FIELD(RetryButton);
  TW_FIELD(SequenceButtonGroup);
  TW_FIELD(ActorInfo);
  TW_FIELD(BackGroundTransform);
  TW_FIELD(InfoStransform);
  TW_FIELD(SongInfoBackImageFitter);
  TW_FIELD(StatusSprite);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteInAnime);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteDispIdle);
  TW_METHOD(EnterDone);
  TW_METHOD(ExecuteDone);
}

namespace {

using eExitCode = ResultSequenceExitCodes::eExitCode;

// The announcer's line for the play's outcome.
ID::SystemVoiceID AnnounceOf(const UserDatas::ScoreResult& result) {
  // The status decides first, so a Failed status is announced as failed whatever IsCompleted says.
  // IsCompleted only settles the statuses not named here.
  if (result.StatusID == ID::PlayStateID::Failed) return ID::SystemVoiceID::Failed;
  if (result.StatusID == ID::PlayStateID::Perfect) return ID::SystemVoiceID::Perfect;
  if (result.StatusID == ID::PlayStateID::FullCombo) return ID::SystemVoiceID::FullCombo;
  return result.IsCompleted ? ID::SystemVoiceID::Clear : ID::SystemVoiceID::Failed;
}

bool IsEventMode() { return ScenesDebugFlags::IsEventMode(); }

}  // namespace

// Copies the members listed and no others. A new layout field must be added here as well, or a
// copy starts with its default value. BackGround is not in the list, as MakeBackGround creates it
// at load time.
ResultSequence::ResultSequence(const ResultSequence& other)
    : ExitCodeSequence(other),
      Header(other.Header),
      HeaderLayout(other.HeaderLayout),
      HeaderParent(other.HeaderParent),
      OkButton(other.OkButton),
      RetryButton(other.RetryButton),
      SequenceButtonGroup(other.SequenceButtonGroup),
      ActorInfo(other.ActorInfo),
      BackGroundTransform(other.BackGroundTransform),
      InfoStransform(other.InfoStransform),
      SongInfoBackImageFitter(other.SongInfoBackImageFitter),
      StatusSprite(other.StatusSprite) {}

std::shared_ptr<SceneResultInfo> ResultSequence::Info() { return SceneResultInfo::Ins(); }

bool ResultSequence::IsRetryAllowed() {
  std::shared_ptr<SceneResultInfo> info = Info();
  // Retry is refused in one case only: an ordeal is selected and its last result is completed. A
  // failed ordeal, or one with no result yet, may be retried.
  return !SceneResources::Ins()->OrdealID.IsValid() || !info || !info->LastResult || !info->LastResult->IsCompleted;
}

void ResultSequence::MakeHeader() {
  // A header already set is kept, so a second call makes no second copy.
  if (Header || !HeaderLayout) return;
  engine::GameObject* copy = HeaderLayout->Instantiate(HeaderParent ? HeaderParent.Get() : transform());
  if (copy) Header = copy->GetComponent<HeaderObject>();
  if (!Header) engine::Log::Error("ResultSequence: the header layout holds no HeaderObject");
}

void ResultSequence::Awake() {
  ExitCodeSequence::Awake();
  // Must come before Header is used at the end of Awake, since the header may only exist once it
  // has been made from the layout.
  MakeHeader();
  if (OkButton) OkButton->SetCallback(engine::Action(this, &ResultSequence::OnOk));
  if (RetryButton) RetryButton->SetCallback(engine::Action(this, &ResultSequence::OnRetry));
  if (SequenceButtonGroup) {
    // The buttons start unseen and dead; ExecuteDisplay fades them in and enables them after the
    // bars and dialogs.
    SequenceButtonGroup->SetInteractable(false);
    SequenceButtonGroup->SetAlpha(0);
  }
  if (RetryButton) RetryButton->gameObject()->SetActive(IsRetryAllowed());
  if (Header) Header->Initialize(HeaderObject::eType::Result, HeaderObject::eSequence::Result);
}

void ResultSequence::Start() {
  ExitCodeSequence::Start();
  // ExecuteDisplay tests the same mode and skips the bar animation, so no fill runs on the hidden
  // panel.
  if (IsEventMode() && ActorInfo) ActorInfo->gameObject()->SetActive(false);
}

void ResultSequence::Update() {
  ExitCodeSequence::Update();
  if (InfoStransform) {
    // Copied each frame, so the buttons follow any change in the scale of the info area.
    const engine::Vector3 scale = InfoStransform->LocalScale();
    if (OkButton) OkButton->transform()->SetLocalScale(scale);
    if (RetryButton) RetryButton->transform()->SetLocalScale(scale);
  }
  const float time = engine::Time::TimeSinceStart();
  // At most the kinds of background that need driving match these casts. With BackGround empty
  // both give null and nothing is updated.
  if (auto* background = dynamic_cast<BackGroundObject*>(BackGround.Get())) background->Fader().Update(time);
  // The fade value runs from 0 up to 1 every 3 seconds and starts again: at 7.5 s, 7.5 / 3 = 2.5
  // leaves 0.5.
  if (auto* crossFade = dynamic_cast<BackGroundCrossFadeObject*>(BackGround.Get()))
    crossFade->UpdateFade(std::fmod(time / 3.0f, 1.0f));
}

void ResultSequence::MakeBackGround() {
  // Cleared first, so that an early return leaves Update with no background to drive.
  BackGround.Reset();
  if (!BackGroundTransform) return;
  const ID::SongID song = SceneResources::Ins()->SongID;
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  if (!info) return;
  const ID::BackGroundSkinID skin = info->BackGroundSkinID;
  auto picture = [&](std::size_t i) {
    // A song may list fewer pictures than a skin has renderers; the missing ones get no sprite.
    return i < info->BackGroundPictures.size()
               ? ID::IDExtensions::GetAsset<engine::Sprite>(ID::BackGround2dID(info->BackGroundPictures[i]))
               : nullptr;
  };
  switch (skin.Value) {
    case ID::BackGroundSkinID::Enum::CrossFade_01:
      if (auto* crossFade =
              ID::IDExtensions::AssetInstantiate<BackGroundCrossFadeObject>(skin, BackGroundTransform.Get())) {
        if (crossFade->Renderer) crossFade->Renderer->sprite = picture(0);
        if (crossFade->SubRenderer) crossFade->SubRenderer->sprite = picture(1);
        BackGround = crossFade;
      }
      break;
    case ID::BackGroundSkinID::Enum::SkeletalDefault:
      // Not kept in BackGround, because Update has nothing to do for this kind.
      ID::IDExtensions::AssetInstantiate<BackGroundSpineObject>(skin, BackGroundTransform.Get());
      break;
    case ID::BackGroundSkinID::Enum::Default:
      if (auto* background = ID::IDExtensions::AssetInstantiate<BackGroundObject>(skin, BackGroundTransform.Get())) {
        // The fader is given its picture before OnLoad runs on the background.
        background->Fader().Initialize({ID::BackGround2dID(info->PrimaryBackGround())});
        background->OnLoad();
        BackGround = background;
      }
      break;
    default:
      break;
  }
}

engine::Routine ResultSequence::OnLoad() {
  // Listeners are told first, so the fitter at the end of this routine measures after they have
  // been called.
  OnLoadEnd.Invoke();
  if (Header) {
    Header->SetActorID();
    Header->SetSongID();
  }
  MakeBackGround();
  if (SongInfoBackImageFitter) SongInfoBackImageFitter->UpdateRect();
  co_return;
}

// Waits for the manager in both cases, whether another scene's load is already under way or the
// load is started here. The load runs as a coroutine of the manager, not of this sequence.
engine::Routine ResultSequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  if (loading->IsIdle()) {
    // Opened on its own: the scene loads itself through the manager.
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    if (scene) loading->StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, ResultLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  GoNext(eState::InAnime);
}

engine::Routine ResultSequence::ExecuteInAnime() {
  if (SoundManager::IsExist()) SoundManager::Ins()->ResultBGM.Play(Tarnwick::SystemBGM::Cue::Result_Complete);
  co_yield nullptr;
  GoNext(eState::Display);
}

// Opens the dialog for one character and ends when it is closed. The levels are indices, so index
// 4 is shown as level 5. On failure it ends at once and the caller carries on with the sequence.
engine::Routine ResultSequence::OpenLevelUpDialog(ID::ActorID actor, int beforeLevel, int afterLevel) {
  const int levelUpID = ID::CommonDialogID(ID::CommonDialogID::LevelUp).IntValue();
  IDialog* dialog = DialogManager::IsExist() ? DialogManager::Ins()->CreateDialog(levelUpID, -1) : nullptr;
  auto* levelUp = dialog ? dynamic_cast<LevelUp::LevelUpDialog*>(dialog) : nullptr;
  if (!levelUp) {
    // Without its dialog the bars alone show the new level.
    engine::Log::Error("ResultSequence: the LevelUp dialog could not be opened; " + actor.EnumName() +
                       " reached level index " + std::to_string(afterLevel));
    // A dialog was created but is of another type. It is taken off the manager and destroyed, so
    // that it does not stay open with nobody waiting for it.
    if (dialog) {
      DialogManager::Ins()->RemoveDialog(dialog);
      engine::Object::Destroy(dialog->gameObject());
    }
    co_return;
  }
  // The levels are handed over before the wait begins, as the dialog needs them while it is open.
  levelUp->Initialize(actor, beforeLevel, afterLevel);
  co_yield dialog->WaitDone();
}

engine::Routine ResultSequence::ExecuteDisplay() {
  std::shared_ptr<SceneResultInfo> info = Info();
  if (info && info->LastResult) SystemVoice::Play(AnnounceOf(*info->LastResult), 0, 1, 0);
  co_yield Yield::WaitSkip(1.5f);

  UserDatas::ActorData* actor = UserData::Actor();
  // Both bars are required because they are dereferenced below without another check.
  const bool showBars = !IsEventMode() && actor && ActorInfo && ActorInfo->Actors.size() >= 2 &&
                        ActorInfo->Actors[0] && ActorInfo->Actors[1];
  // The bars are skipped only when both characters are at the limit; if one can still gain, both
  // are played.
  if (showBars && !(actor->MainStatus()->IsLevelLimit() && actor->PartnerStatus()->IsLevelLimit())) {
    // Runs to its end before any dialog opens. A bar whose level rose stops full here and waits
    // for AfterExpUpdate.
    co_yield ActorInfo->BeforeExpUpdate();
    ActorInfoLine& main = *ActorInfo->Actors[0];
    ActorInfoLine& partner = *ActorInfo->Actors[1];
    // BeforeLevel is the level before the play, and AfterLevel() the level now. A rise from index
    // 4 to 6 still opens a single dialog, given both ends.
    const bool mainUp = main.BeforeLevel < main.AfterLevel();
    const bool partnerUp = partner.BeforeLevel < partner.AfterLevel();
    // The dialogs come one after the other, main character first, as each yield lasts until its
    // dialog is done. The one second pause between them also runs when nobody gained a level.
    if (mainUp) co_yield OpenLevelUpDialog(actor->MainID, main.BeforeLevel, main.AfterLevel());
    co_yield engine::WaitForSeconds{1.0f};
    if (partnerUp) co_yield OpenLevelUpDialog(actor->PartnerID, partner.BeforeLevel, partner.AfterLevel());
    // Only the bars that rose are filled again from 0; the other one already stands at its final
    // value.
    if (mainUp || partnerUp) co_yield ActorInfo->AfterExpUpdate(mainUp, partnerUp);
  }

  UIExtensions::SwicthActiveFade(SequenceButtonGroup.Get(), true, 0.4f);
  // Enabled without waiting for the 0.4 s fade, so a quick press is accepted while the buttons are
  // still appearing.
  if (SequenceButtonGroup) SequenceButtonGroup->SetInteractable(true);
  GoNext(eState::DispIdle);
}

void ResultSequence::ExecuteDispIdle() {
  // The Return key goes on as the OK button does, so the flow has somewhere to go.
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) OnOk();
}

// Guards both button handlers. Once the state is Done, another press neither plays a sound nor
// changes ExitCode.
bool ResultSequence::IsButtonActive() const { return State() == eState::Display || State() == eState::DispIdle; }

void ResultSequence::OnOk() {
  if (!IsButtonActive()) return;
  SE_Common::PlayNegative();
  // An ordeal goes back to the map and a free play to song selection. The code is stored before
  // GoNext, so it is in place when the Done state begins.
  ExitCode = SceneResources::Ins()->OrdealID.IsValid() ? eExitCode::Map : eExitCode::SongSelect;
  GoNext(eState::Done);
}

void ResultSequence::OnRetry() {
  if (!IsButtonActive()) return;
  SE_Common::PlayPositive();
  ExitCode = eExitCode::Retry;
  GoNext(eState::Done);
}

void ResultSequence::EnterDone() {
  if (SoundManager::IsExist()) {
    SoundManager::BGMPlayer<Tarnwick::SystemBGM::Cue>& music = SoundManager::Ins()->ResultBGM;
    // The player may exist without an instance, so the instance is checked before it is
    // dereferenced.
    if (music.Instance) SoundExtensions::PlayNull(*music.Instance);
  }
  if (SequenceButtonGroup) SequenceButtonGroup->SetInteractable(false);
  // Done is entered from OK and from Retry alike, so the ratings are brought up to date on both
  // ways out.
  RatingManager::CalculateRatings();
}

// Nothing follows Done here: the routine lets one frame pass and ends without a GoNext, leaving
// ExitCode as the outcome.
engine::Routine ResultSequence::ExecuteDone() { co_yield nullptr; }

}  // namespace ResultScene
