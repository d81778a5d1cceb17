/*
 * Runs home as a state machine: Loading waits for the loading manager, Display lets the buttons
 * act, and a choice stores ExitCode before moving to Decided or straight to Done. The map button
 * first opens the world select and leaves home only if a world was chosen there. The pictures are
 * refreshed by comparing the character each area shows with the saved one. Header and dialog
 * callbacks hold the scene through engine::Ptr and test it, since they can run late.
 */
#include "scenes/home/HomeSequence.h"

#include <vector>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/SequenceFilter.h"
#include "flow/dialog/WaitingFilter.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SelectedActors.h"
#include "framework/core/UIExtensions.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/Viverator.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ConvVoiceMarbelleID.h"
#include "masterdata/ids/ConvVoicePelwynID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureID.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/common/IHeaderWorldSelectDialog.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/home/IHomeWorldSelectDialog.h"
#include "scenes/home/PictureArea.h"

namespace HomeScene {

TW_DEFINE_TYPE(HomeSequence, "HomeScene.HomeSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(ContentAnimator);
  TW_FIELD(ShopButton);
  TW_FIELD(RecordButton);
  TW_FIELD(MusicButton);
  TW_FIELD(MapButton);
  TW_FIELD(BackButton);
  TW_FIELD(Header);
  TW_FIELD(BackImage);
  TW_FIELD(BackImageUVScroll);
  TW_FIELD(MainPicture);
  TW_FIELD(PartnerPicture);
  TW_FIELD(MainActorButton);
  TW_FIELD(PartnerActorButton);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteDecided);
  TW_METHOD(ExecuteDone);
}

namespace {

constexpr int kMusicFadeIn = 1000;
constexpr int kMusicFadeOut = 2000;
constexpr float kLayerFadeSecond = 0.5f;

void SetInteractable(ValsetEngine::UI::AnimButton* button, bool on) {
  if (button) button->SetInteractable(on);
}

// The cue names of the displayable values of a person's voice table.
template <class TVoiceID>
std::vector<std::string> DisplayedVoices() {
  std::vector<std::string> names;
  // The enum name doubles as the cue name given to the sound player, so renaming an ID value
  // changes the cue that is asked for.
  for (const TVoiceID& id : ID::ReleasableContentIDExtensions::WhereDisplay(TVoiceID::MakeList(), false))
    names.push_back(id.EnumName());
  return names;
}

// Preparing counts as playing, so a quick second touch does not start another line before the
// first is heard.
bool IsPlaying(const engine::Playback& playback) {
  const engine::PlaybackStatus status = playback.GetStatus();
  return status == engine::PlaybackStatus::Playing || status == engine::PlaybackStatus::Preparing;
}

}  // namespace

HomeSequence::HomeSequence() = default;
HomeSequence::~HomeSequence() = default;

// A copy makes its own voice player when it wakes.
HomeSequence::HomeSequence(const HomeSequence& other)
    : ExitCodeSequence(other),
      ContentAnimator(other.ContentAnimator),
      ShopButton(other.ShopButton),
      RecordButton(other.RecordButton),
      MusicButton(other.MusicButton),
      MapButton(other.MapButton),
      BackButton(other.BackButton),
      Header(other.Header),
      BackImage(other.BackImage),
      BackImageUVScroll(other.BackImageUVScroll),
      MainPicture(other.MainPicture),
      PartnerPicture(other.PartnerPicture),
      MainActorButton(other.MainActorButton),
      PartnerActorButton(other.PartnerActorButton) {}

IDialog* HomeSequence::WorldSelectDialog() const {
  return worldSelectDialog_ ? worldSelectDialog_->GetComponent<IDialog>() : nullptr;
}

void HomeSequence::Awake() {
  ExitCodeSequence::Awake();
  SetInteractable(ShopButton.Get(), false);
  SetInteractable(RecordButton.Get(), false);
  SetInteractable(ShopButton.Get(), true);
  SetInteractable(MapButton.Get(), true);
  // Event mode can only switch these two off: the flag is combined with the button's present
  // state, so it never enables one.
  const bool eventMode = ScenesDebugFlags::IsEventMode();
  SetInteractable(ShopButton.Get(), ShopButton && ShopButton->IsInteractable() && !eventMode);
  SetInteractable(MapButton.Get(), MapButton && MapButton->IsInteractable() && !eventMode);

  Source = std::make_unique<engine::SoundPlayer>();
  Source->Loop(false);

  // These three act when the submit animation ends, by which time another button may have moved
  // the scene on; Decide and OnMapButton therefore test for Display themselves.
  if (ShopButton) ShopButton->OnSubmitAnimationEnd = [this] { Decide(eExitCode::Shop); };
  if (MusicButton) MusicButton->OnSubmitAnimationEnd = [this] { Decide(eExitCode::Music); };
  if (MapButton) MapButton->OnSubmitAnimationEnd = [this] { OnMapButton(); };
  // Back goes straight to Done, so ExecuteDecided and its filter are not part of this path.
  if (BackButton)
    BackButton->SetCallback([this] {
      if (!IsTransitinalable()) return;
      Viverator::Short();
      SE_Common::PlayNegative();
      ExitCode = eExitCode::Title;
      GoNext(eState::Done);
    });
  // The saved character is read at the touch, so a new choice in the character select is voiced
  // without wiring the button again.
  if (MainActorButton) MainActorButton->SetCallback([] { if (Ins()) Ins()->PlayHomeVoice(SelectedActors::MainID()); });
  if (PartnerActorButton)
    PartnerActorButton->SetCallback([] { if (Ins()) Ins()->PlayHomeVoice(SelectedActors::PartnerID()); });

  LayerManager::AddContaints(ContentAnimator.Get());
  if (Header) {
    Header->Initialize(HeaderObject::eType::Home, HeaderObject::eSequence::Home);
    engine::Ptr<HomeSequence> self(this);
    // The close task loads and applies the new pictures while the character select closes. If home
    // is already gone, it hands back an empty routine.
    Header->OnActorSelectDialogCloseTask = [self]() -> engine::Routine {
      return self ? self->ExecuteLoadPictures() : engine::Routine();
    };
    Header->OnActorSelectDialogClosed += [self] {
      if (self) self->InitializePictures();
    };
  }
}

void HomeSequence::Start() {
  ExitCodeSequence::Start();
  // The filter stays on until ExecuteDisplay switches it off.
  SequenceFilter::SetEnabled(true);
}

void HomeSequence::Update() {
  ExitCodeSequence::Update();
  if (!BackImage) return;
  engine::Rect uv = BackImage->UvRect();
  // Scaling by the frame time keeps the speed independent of the frame rate: at the default 1, a
  // frame of 0.02 s moves the backdrop by 0.02 of the texture width.
  uv.x += BackImageUVScroll * engine::Time::DeltaTime();
  BackImage->SetUvRect(uv);
}

void HomeSequence::OnDestroy() {
  // The world select was told to stay on screen when a world is chosen, so it can still be open
  // here. Home then ends it and fades the layers back in; with no dialog left, both steps are
  // skipped.
  if (IDialog* dialog = WorldSelectDialog()) {
    if (auto* world = dynamic_cast<IHomeWorldSelectDialog*>(dialog)) world->GoDone();
    if (LayerManager* layers = LayerManager::Ins()) layers->In(kLayerFadeSecond);
  }
  LayerManager::RemoveOnDestroy(ContentAnimator.Get());
  ExitCodeSequence::OnDestroy();
}

void HomeSequence::Decide(eExitCode code) {
  if (!IsTransitinalable()) return;
  Viverator::Short();
  ExitCode = code;
  SE_Common::PlayPositive();
  GoNext(eState::Decided);
}

// Opening the dialog leaves the state at Display, and OnWorldSelectEnd decides later whether home
// is left. Because the state does not block a second press, worldSelectDialog_ does.
void HomeSequence::OnMapButton() {
  if (!IsTransitinalable()) return;
  Viverator::Short();
  SE_Common::PlayPositive();
  DialogManager* manager = DialogManager::Ins();
  if (!manager || worldSelectDialog_) return;
  IDialog* dialog = manager->CreateDialog(ID::CommonDialogID::WorldSelect.IntValue(), -1);
  if (!dialog) {
    engine::Log::Error("HomeSequence: the world select has no template");
    return;
  }
  worldSelectDialog_ = dialog->gameObject();
  engine::Ptr<HomeSequence> self(this);
  // The exit handler keeps the game object in a testable pointer and looks up IDialog again,
  // rather than holding a raw interface pointer that could dangle.
  engine::Ptr<engine::GameObject> held(dialog->gameObject());
  if (auto* world = dynamic_cast<IHomeWorldSelectDialog*>(dialog)) {
    world->SetIsNextTransition(true);
    world->SetOnLoaded([self] {
      if (self && self->Header) self->Header->SetSequenceImage(HeaderObject::eSequence::WorldSelect, false);
    });
  }
  dialog->OnExit() += [self, held] {
    if (!self || !held) return;
    self->OnWorldSelectEnd(held->GetComponent<IDialog>());
    if (self->Header) UIExtensions::SwicthActiveFade(self->Header->IconButtonCanvasGroup.Get(), true, kHeaderFadeSecond);
  };
  // The header icons fade out while the dialog is open; the exit handler above fades them back in
  // whatever the exit code.
  if (Header) UIExtensions::SwicthActiveFade(Header->IconButtonCanvasGroup.Get(), false, kHeaderFadeSecond);
}

// Turns the dialog's exit code into home's own. For a chosen world the map ID is stored in
// SceneResources before GoNext, so it is in place when home reaches Done.
void HomeSequence::OnWorldSelectEnd(IDialog* dialog) {
  if (!dialog) return;
  const int code = dialog->ExitCode();
  // Back 0 and None -1: home stays.
  if (code == 0 || code == -1) {
    if (Header) Header->SetSequenceImage(HeaderObject::eSequence::Home, true);
    return;
  }
  auto* world = dynamic_cast<IHeaderWorldSelectDialog*>(dialog);
  if (world) SceneResources::Ins()->MapID = world->SelectedMapID();
  ExitCode = eExitCode::Map;
  GoNext(eState::Done);
}

// A touch is ignored in event mode, while an earlier line still plays, and for a character without
// a voice table here.
void HomeSequence::PlayHomeVoice(ID::ActorID actor) {
  if (ScenesDebugFlags::IsEventMode()) return;
  if (IsPlaying(LastVoicePlayback)) return;
  std::vector<std::string> voices;
  ID::PersonID person;
  if (actor == ID::ActorID::Marbelle) {
    voices = DisplayedVoices<ID::ConvVoiceMarbelleID>();
    person = ID::PersonID::Marbelle;
  } else if (actor == ID::ActorID::Pelwyn) {
    voices = DisplayedVoices<ID::ConvVoicePelwynID>();
    person = ID::PersonID::Pelwyn;
  } else {
    return;
  }
  // A table with no displayable line has nothing to pick from.
  if (voices.empty()) return;
  auto sheet = ID::PersonID::CueSheets.find(person.Value);
  if (sheet == ID::PersonID::CueSheets.end() || !sheet->second || !Source) return;
  // The pick relies on Range leaving out its upper bound: with five voices the index must run from
  // 0 to 4.
  const std::string& cue = voices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(voices.size())))];
  Source->SetCue(sheet->second, cue);
  LastVoicePlayback = Source->Start();
}

void HomeSequence::InitializePictures() {
  if (MainPicture) MainPicture->Initialize();
  if (PartnerPicture) PartnerPicture->Initialize();
}

// ActorID is what Initialize last applied and TargetActorID is the saved choice, so this turns
// true after a new selection and false again once InitializePictures has run. A missing area
// counts as up to date.
bool HomeSequence::IsNeedPictureResourceLoading() const {
  for (const PictureArea* area : {MainPicture.Get(), PartnerPicture.Get()})
    if (area && area->ActorID != area->TargetActorID()) return true;
  return false;
}

engine::Routine HomeSequence::OnLoad() {
  if (SoundManager* sound = SoundManager::Ins()) {
    // If the home cue was the last one on this player it is resumed, not started anew; any other
    // cue is replaced with a fade.
    if (sound->HomeBGM.LastCue == static_cast<int>(Tarnwick::SystemBGM::Cue::Home))
      sound->HomeBGM.Resume(kMusicFadeIn);
    else
      sound->HomeBGM.PlayAndSetFade(Tarnwick::SystemBGM::Cue::Home, kMusicFadeIn, kMusicFadeOut);
  }
  OnLoadEnd.Invoke();
  InitializePictures();
  if (Header) Header->SetActorID();
  if (ContentAnimator) AnimatorExtensions::Jump_Idle(ContentAnimator.Get());
  co_return;
}

// Loading has to come before InitializePictures: that call makes the shown and saved characters
// equal, after which LoadPictures would return without loading. Without a waiting overlay the load
// still runs, only uncovered.
engine::Routine HomeSequence::ExecuteLoadPictures() {
  if (IsNeedPictureResourceLoading()) {
    if (WaitingFilter* filter = WaitingFilter::Ins())
      co_yield filter->Wait(LoadPictures(), kPictureWaitSecond);
    else
      co_yield LoadPictures();
  }
  InitializePictures();
}

engine::Routine HomeSequence::LoadPictures() {
  if (!IsNeedPictureResourceLoading()) co_return;
  // Both characters are loaded, one after the other, even if only one changed; one without picture
  // info is skipped.
  for (ID::ActorID actor : {SelectedActors::MainID(), SelectedActors::PartnerID()}) {
    std::shared_ptr<ID::PictureInfo> info = actor.PictureID().PictureInfo();
    if (info) co_yield info->LoadSprites();
  }
}

engine::Routine HomeSequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  if (loading->IsIdle()) {
    // Opened on its own, not by the scene flow.
    engine::Scene* scene = gameObject()->scene();
    // Started as a separate coroutine so that the loop below can poll it; both ways of opening
    // home then wait on the same IsDone.
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, HomeLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  GoNext(eState::Display);
}

engine::Routine HomeSequence::ExecuteDisplay() {
  // This routine ends after a frame, but the state remains Display until a button or the world
  // select calls GoNext.
  SequenceFilter::SetEnabled(false);
  co_yield nullptr;
}

engine::Routine HomeSequence::ExecuteDecided() {
  SequenceFilter::SetEnabled(true);
  GoNext(eState::Done);
  co_return;
}

engine::Routine HomeSequence::ExecuteDone() { co_yield nullptr; }

// Points the references at the clone's own objects. A new engine::Ptr field for a child needs a
// line here, or the clone keeps using the source's object.
void HomeSequence::OnCloned(const engine::CloneMap& map) {
  ExitCodeSequence::OnCloned(map);
  engine::Retarget(ContentAnimator, map);
  engine::Retarget(ShopButton, map);
  engine::Retarget(RecordButton, map);
  engine::Retarget(MusicButton, map);
  engine::Retarget(MapButton, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(Header, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(MainPicture, map);
  engine::Retarget(PartnerPicture, map);
  engine::Retarget(MainActorButton, map);
  engine::Retarget(PartnerActorButton, map);
}

}  // namespace HomeScene
