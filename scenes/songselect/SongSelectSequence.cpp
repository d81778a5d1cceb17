/*
 * Runs the song select scene as a chain of states: Loading waits for LoadingManager, Display waits
 * for a decision or the back button, Decide may ask for confirmation in the settings dialog, and
 * Done passes the result on. The current pair is not kept here but read from SongSelector whenever
 * it is needed. ExitCode tells where to go next and is set before the change to Done. The sequence
 * also rebuilds the song list when the header's category changes, and pauses or resumes the home
 * music around song previews.
 */
#include "scenes/songselect/SongSelectSequence.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "flow/audio/SoundManager.h"
#include "flow/audio/SystemVoice.h"
#include "flow/cache/AssetsCache.h"
#include "flow/core/InterfacePtr.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/IDialog.h"
#include "flow/dialog/SequenceFilter.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SceneResources.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/TWButton.h"
#include "framework/ui/Viverator.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/CommonLayerID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardTypeID.h"
#include "masterdata/ids/SceneID.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "save/config/ConfigData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/common/HeaderPlacement.h"
#include "scenes/songselect/BackGroundChanger.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/IPlayConfirmDialog.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(SongSelectSequence, "SongSelectSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(MainCanvas);
  TW_FIELD(CanvasScaler);
  TW_FIELD(ContentAnimator);
  TW_FIELD(Header);
  TW_FIELD(SafeAreaTransform);
  TW_FIELD(SafeAreaLayoutGroup);
  TW_FIELD(ContentTransform);
  TW_FIELD(DefaultDifficultSelector);
  TW_FIELD(TabletDifficultSelector);
  TW_FIELD(SafeAreaMargin);
  TW_FIELD(SafeAreaObjectsIgnoreSongInfo);
  TW_FIELD(HeaderParent);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(EnterDisplay);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteDecide);
  TW_METHOD(EnterDone);
  TW_METHOD(ExecuteDone);
}

namespace {

// A valid OrdealID in SceneResources is the only mark of an ordeal. GoExit clears it, so this
// answers false from then on.
bool IsOrdeal() { return SceneResources::Ins()->OrdealID.IsValid(); }

// Without a config the answer is false, and a decided song goes straight to play.
bool IsConfirmNoteSpeed() {
  UserDatas::ConfigData* config = UserData::Config();
  return config && config->Game.IsConfirmNoteSpeed;
}

SongPreviewPlayer* Preview() { return SongPreviewPlayer::Ins(); }

void SetCollision(ValsetEngine::UI::AnimButton* button, bool on) {
  if (button) button->SetCollision(on);
}

}  // namespace

// Copies the scene references only. subscribed_, headerInitialized_ and backBound_ are not carried
// over, as the copy has not subscribed or bound anything yet. A new reference field belongs in the
// type table, here and in OnCloned.
SongSelectSequence::SongSelectSequence(const SongSelectSequence& other)
    : ExitCodeSequence(other),
      MainCanvas(other.MainCanvas),
      CanvasScaler(other.CanvasScaler),
      ContentAnimator(other.ContentAnimator),
      Header(other.Header),
      SafeAreaTransform(other.SafeAreaTransform),
      SafeAreaLayoutGroup(other.SafeAreaLayoutGroup),
      ContentTransform(other.ContentTransform),
      DefaultDifficultSelector(other.DefaultDifficultSelector),
      TabletDifficultSelector(other.TabletDifficultSelector),
      SafeAreaMargin(other.SafeAreaMargin),
      SafeAreaObjectsIgnoreSongInfo(other.SafeAreaObjectsIgnoreSongInfo),
      HeaderParent(other.HeaderParent) {}

void SongSelectSequence::OnCloned(const engine::CloneMap& map) {
  ExitCodeSequence::OnCloned(map);
  engine::Retarget(MainCanvas, map);
  engine::Retarget(CanvasScaler, map);
  engine::Retarget(ContentAnimator, map);
  engine::Retarget(Header, map);
  engine::Retarget(SafeAreaTransform, map);
  engine::Retarget(SafeAreaLayoutGroup, map);
  engine::Retarget(ContentTransform, map);
  engine::Retarget(DefaultDifficultSelector, map);
  engine::Retarget(TabletDifficultSelector, map);
  engine::Retarget(SafeAreaMargin, map);
  for (auto& object : SafeAreaObjectsIgnoreSongInfo) engine::Retarget(object, map);
  engine::Retarget(HeaderParent, map);
}

// Invalid stands for "no selector"; DecideSong treats that case as a chart that does not exist.
ID::SongID SongSelectSequence::SongID() const {
  SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins();
  return selector ? selector->SongID : ID::SongID(ID::SongID::Invalid);
}

ID::DifficultID SongSelectSequence::DifficultID() const {
  SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins();
  return selector ? selector->DifficultID : ID::DifficultID(ID::DifficultID::Invalid);
}

// A 4:3 screen (1.33) counts as a tablet and 16:9 (1.78) does not; exactly 3:2 still does. The
// casts keep the division from being cut to a whole number.
bool SongSelectSequence::IsTabletLayout() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) <= 1.5f;
}

SongSelect::DifficultSelector* SongSelectSequence::DifficultSelector() const {
  return IsTabletLayout() ? TabletDifficultSelector.Get() : DefaultDifficultSelector.Get();
}

void SongSelectSequence::Awake() {
  ExitCodeSequence::Awake();
  SongPreviewPlayer* preview = Preview();
  // The sequence removes itself when there is no preview player. It returns before subscribed_ is
  // set, so OnDestroy does not try to remove handlers that were never added.
  if (!preview) {
    engine::Log::Error("SongSelectSequence: no song preview player; the scene does not run.");
    engine::Object::Destroy(this);
    return;
  }
  if (subscribed_) return;
  subscribed_ = true;
  preview->OnPlayStart += engine::Delegate<void()>(this, &SongSelectSequence::OnPreviewStart);
  preview->OnPlayStop += engine::Delegate<void()>(this, &SongSelectSequence::OnPreviewStop);
  if (ContentAnimator) LayerManager::AddContaints(ContentAnimator.Get());
  // The header may already be in the scene or be placed later by MakeHeader. MakeHeader does
  // nothing when a header exists, so only one of the two places adds this handler.
  if (Header && Header->Banner)
    Header->Banner->OnBannerChanged += engine::Delegate<void()>(this, &SongSelectSequence::OnCategoryChanged);
}

// Called from Start and from MakeHeader. The first call that finds a header does the work, and the
// flag turns later ones into no-ops.
void SongSelectSequence::InitializeHeader() {
  if (!Header || headerInitialized_) return;
  headerInitialized_ = true;
  Header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
}

engine::Routine SongSelectSequence::MakeHeader() {
  if (Header || !HeaderParent) co_return;
  co_yield HeaderPlacement::Place(HeaderParent, Header, "SongSelectSequence");
  // Placing can end without a header, so it is tested again before use.
  if (!Header) co_return;
  if (Header->Banner)
    Header->Banner->OnBannerChanged += engine::Delegate<void()>(this, &SongSelectSequence::OnCategoryChanged);
  InitializeHeader();
}

void SongSelectSequence::Start() {
  ExitCodeSequence::Start();
  // The song panel wakes after this sequence: its back button is bound here.
  if (!backBound_) {
    if (SongSelect::SongInfo* panel = SongSelect::SongInfo::Ins(); panel && panel->BackButton) {
      // Set only when the panel and its button were found, so the callback is bound at most once.
      backBound_ = true;
      panel->BackButton->SetCallback([this] {
        SE_Common::PlayNegative();
        GoExit();
      });
    }
  }
  // The filter stays on through loading until EnterDisplay switches it off.
  SequenceFilter::SetEnabled(true);
  InitializeHeader();
  InitializeLayout();
  UpdateCanvasReferenceWidth();
}

void SongSelectSequence::Update() {
  ExitCodeSequence::Update();
  UpdateCanvasReferenceWidth();
}

void SongSelectSequence::OnDestroy() {
  if (ContentAnimator) LayerManager::RemoveOnDestroy(ContentAnimator.Get());
  // The delegates are built from the same object and method as those added in Awake, which is how
  // they are matched for removal. The banner handler may have come from MakeHeader; it is removed
  // here too.
  if (subscribed_) {
    if (SongPreviewPlayer* preview = Preview()) {
      preview->OnPlayStart -= engine::Delegate<void()>(this, &SongSelectSequence::OnPreviewStart);
      preview->OnPlayStop -= engine::Delegate<void()>(this, &SongSelectSequence::OnPreviewStop);
    }
    if (Header && Header->Banner)
      Header->Banner->OnBannerChanged -= engine::Delegate<void()>(this, &SongSelectSequence::OnCategoryChanged);
  }
  ExitCodeSequence::OnDestroy();
}

// Widens the reference width by what the safe area cuts off, so that the safe part stays about
// 1920 units wide. A screen of 2340 with a safe width of 2160 gives 2340 + 1920 - 2160 = 2100;
// with no cut-off it is 1920. It runs on each Update, so a changed screen or safe area is picked
// up, and the reference height is left alone.
void SongSelectSequence::UpdateCanvasReferenceWidth() {
  if (!CanvasScaler) return;
  const float safeWidth = engine::Screen::SafeArea().width;
  CanvasScaler->referenceResolution = {static_cast<float>(engine::Screen::Width()) + 1920.0f - safeWidth,
                                       CanvasScaler->referenceResolution.y};
}

void SongSelectSequence::InitializeLayout() {
  if (SongSelect::SongInfo* panel = SongSelect::SongInfo::Ins()) panel->UpdateLayout();
  // One selector is shown and the other hidden by the same test that DifficultSelector() uses, so
  // the one it returns is the visible one.
  const bool tablet = IsTabletLayout();
  if (DefaultDifficultSelector) DefaultDifficultSelector->gameObject()->SetActive(!tablet);
  if (TabletDifficultSelector) TabletDifficultSelector->gameObject()->SetActive(tablet);
}

// Progress jumps from 0 to 1 with no steps between, and only after the header is placed, the
// selector is filled and the row is laid out. The content animator goes to idle last.
engine::Routine SongSelectSequence::OnLoad() {
  _loadProgress = 0;
  co_yield MakeHeader();
  if (SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins()) selector->Initialize(!IsOrdeal());
  if (Header) Header->SetActorID();
  if (SafeAreaLayoutGroup) {
    // The layout is calculated before it is applied, because applying it uses the calculated
    // sizes.
    SafeAreaLayoutGroup->CalculateLayoutInputHorizontal();
    SafeAreaLayoutGroup->SetLayoutHorizontal();
  }
  _loadProgress = 1;
  if (ContentAnimator) AnimatorExtensions::Jump_Idle(ContentAnimator.Get());
}

engine::Routine SongSelectSequence::OnRelease() {
  if (SoundManager::IsExist()) {
    SoundManager* sound = SoundManager::Ins();
    // The fade runs on the SoundManager and not on this sequence, so it does not depend on an
    // object that is being released.
    if (SongPreviewPlayer* preview = Preview()) sound->StartCoroutine(preview->FadeOutUnload());
    // Going home keeps the menu music playing.
    if (LoadingManager::Ins()->SceneID != ID::SceneID::Home) sound->HomeBGM.Pause();
  }
  // Nothing here waits, but without this statement the function would not be a coroutine, as its
  // return type requires.
  co_return;
}

void SongSelectSequence::OnCategoryChanged() {
  if (!Header || !Header->Banner) return;
  // The chosen category is stored before the rebuild below, since the song list depends on it.
  UserDatas::MiscData::LastSelectedSongSelectCategoryID(Header->Banner->SelectedMapID());
  SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins();
  if (!selector) return;
  selector->Initialize(!IsOrdeal());
  // DifficultID() is read afresh for each call, so a difficulty changed by the selector's
  // Initialize is the one used. The lines are updated only after the display keys are made.
  selector->SongFolder.Initialize(DifficultID());
  selector->SongFolder.MakeDisplayKeys(DifficultID());
  selector->UpdateSongSelectLines();
  // An index from the old list means nothing in the new one, so the selection returns to the first
  // entry.
  selector->SetSelectIndex(0);
}

// Looks for a displayed reward that gives this very song at this very difficulty and names the map
// it comes from. If there is none, the pair is reported with InvalidSongText.
std::string SongSelectSequence::LockedMessage(ID::SongID song, ID::DifficultID difficulty) {
  std::optional<ID::RewardID> found;
  for (ID::RewardID reward : ID::ReleasableContentIDExtensions::WhereDisplay(ID::RewardID::MakeEnumerable(), false)) {
    const ID::SongID rewardSong = reward.SongID();
    if (!rewardSong.IsValid() || !ID::ReleasableContentIDExtensions::IsDisplay(rewardSong)) continue;
    if (rewardSong != song) continue;
    const std::vector<ID::DifficultID>& difficulties = reward.DifficultIDs();
    if (std::find(difficulties.begin(), difficulties.end(), difficulty) == difficulties.end()) continue;
    // The loop does not stop here, so when several rewards match, the last one supplies the
    // message.
    found = reward;
  }
  if (!found) return InvalidSongText;
  // A reward of type Song means the whole song is locked; other types lock just the difficulty.
  const char* head = found->RewardTypeID() == ID::RewardTypeID::Song ? SongLockedText : DifficultyLockedText;
  return std::string(head) + found->SourceMapID().DispName() + LockedTextEnd;
}

// Undoes the switch-off made by SongInfo when a button's submit animation ends. Both buttons are
// switched on, as it is not recorded which one was pressed.
void SongSelectSequence::EnableDecideButtons() {
  SongSelect::SongInfo* panel = SongSelect::SongInfo::Ins();
  if (!panel) return;
  SetCollision(panel->JacketButton.Get(), true);
  SetCollision(panel->PlayButton.Get(), true);
}

void SongSelectSequence::SetHeaderInteractable(bool on) {
  if (Header && Header->CanvasGroup) Header->CanvasGroup->SetInteractable(on);
}

// Reached from the jacket and play buttons and from the Return key. Only a pair that the folder
// reports as Exist moves on to Decide; Locked, NotExist and a missing selector all end in the
// message.
void SongSelectSequence::DecideSong() {
  const ID::SongID song = SongID();
  const ID::DifficultID difficulty = DifficultID();
  engine::Log::Info("SongSelectSequence: decide " + song.ToString() + " " + difficulty.ToString());
  SongSelect::SongSelector* selector = SongSelect::SongSelector::Ins();
  const SongFolder::eExist state =
      selector ? selector->SongFolder.ExistScore(song, difficulty) : SongFolder::eExist::NotExist;
  if (state == SongFolder::eExist::Exist) {
    Viverator::Middle();
    SystemVoice::Play(ID::SystemVoiceID::SongDecide, 0, 1.0f, 0.0f);
    // With confirmation on, the settings dialog comes next, so the ordinary button sound is
    // played; the song decision sound is for going straight to play.
    if (IsConfirmNoteSpeed())
      SE_Common::Play(Tarnwick::SE_Common::Cue::Button_Decision);
    else
      SE_System::Play(Tarnwick::SE_System::Cue::Song_Decision);
    GoNext(eState::Decide);
    return;
  }
  // The button that led here was switched off by SongInfo; without this it would stay dead after
  // the message is closed.
  EnableDecideButtons();
  DialogManager::Add_Ok(LockedMessage(song, difficulty), nullptr, true, {}, {});
}

void SongSelectSequence::GoExit() {
  SceneResources* resources = SceneResources::Ins();
  // The exit code must be chosen before the next line clears OrdealID, or leaving an ordeal would
  // lead to Home instead of Map.
  ExitCode = resources->OrdealID.IsValid() ? eExitCode::Map : eExitCode::Home;
  resources->OrdealID = ID::OrdealID::Invalid;
  GoNext(eState::Done);
}

// Both coroutines are started without being waited for. The background changes even when there is
// no preview player.
void SongSelectSequence::SetPreviewSound(bool wait) {
  if (SongPreviewPlayer* preview = Preview()) StartCoroutine(preview->StartPlay(SongID(), wait));
  if (BackGroundChanger* changer = BackGroundChanger::Ins()) StartCoroutine(changer->OnChange());
}

void SongSelectSequence::OnPreviewStart() {
  if (SoundManager::IsExist()) SoundManager::Ins()->HomeBGM.Pause();
}

void SongSelectSequence::OnPreviewStop() {
  // In Done a stopping preview no longer brings the home music back.
  if (State() == eState::Done) return;
  if (SoundManager::IsExist()) SoundManager::Ins()->HomeBGM.Resume(1000);
}

engine::Routine SongSelectSequence::ExecuteLoading() {
  // Without user data the routine ends with no change of state, so the sequence stays in Loading.
  if (!UserData::IsInitialized()) co_return;
  LoadingManager* loading = LoadingManager::Ins();
  // An idle manager means that no load is under way. The load started here is not awaited
  // directly; the loop below waits for it just as it does for one begun elsewhere.
  if (loading->IsIdle()) {
    // Opened on its own: the manager loads this scene with its loader.
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, SongSelectLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  GoNext(eState::Display);
}

// Also follows a settings dialog that was left without playing, so the filter is released and the
// voice is played on that way back too.
void SongSelectSequence::EnterDisplay() {
  SequenceFilter::SetEnabled(false);
  SystemVoice::Play(ID::SystemVoiceID::SongSelect, 0, 1.0f, 0.0f);
}

void SongSelectSequence::ExecuteDisplay() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) DecideSong();
}

engine::Routine SongSelectSequence::ExecuteDecide() {
  if (IsConfirmNoteSpeed()) {
    SetHeaderInteractable(false);
    // Stays set while the dialog is up and is cleared on both ways out, back to Display or on to
    // play.
    IsDisplayOption = true;
    IDialog* dialog = DialogManager::IsExist()
                          ? DialogManager::Ins()->CreateDialog(ID::CommonDialogID(ID::CommonDialogID::Config).IntValue(),
                                                               ID::CommonLayerID(ID::CommonLayerID::Containts).IntValue())
                          : nullptr;
    // Without a settings dialog in the content there is nothing to confirm.
    if (dialog) {
      if (auto* confirm = dynamic_cast<IPlayConfirmDialog*>(dialog)) confirm->SetPlayConfirmType();
      // The dialog's object may be destroyed while it is open. The loop tests the Ptr before it
      // touches the raw dialog pointer, and the exit code is read only if the object still exists;
      // otherwise it stays 0.
      engine::Ptr<engine::GameObject> object(dialog->gameObject());
      int exitCode = 0;
      while (object && !dialog->IsDone()) co_yield nullptr;
      if (object) exitCode = dialog->ExitCode();
      // Any code but PlayEnter cancels: the decide buttons and the header are given back and the
      // song stays selected in Display.
      if (exitCode != IPlayConfirmDialog::PlayEnter) {
        EnableDecideButtons();
        GoNext(eState::Display);
        IsDisplayOption = false;
        SetHeaderInteractable(true);
        co_return;
      }
    }
  }
  // Reached when confirmation is off, when no dialog could be made, or after PlayEnter. The first
  // case has not locked the header yet, so it is done here for all three.
  IsDisplayOption = false;
  SetHeaderInteractable(false);
  SequenceFilter::SetEnabled(true);
  ExitCode = eExitCode::Play;
  // The filter is already on during this short wait, and ExitCode is set before Done is entered.
  co_yield Yield::Wait(0.1f);
  GoNext(eState::Done);
}

// Runs for play and for the back button alike, so the last song and difficulty are remembered in
// both cases. The pair is still read from the selector, which must therefore exist at this point.
void SongSelectSequence::EnterDone() {
  if (SongPreviewPlayer* preview = Preview()) preview->Stop();
  SceneResources* resources = SceneResources::Ins();
  resources->SongID = SongID();
  resources->DifficultID = DifficultID();
  UserDatas::MiscData::LastSelectedSongID(SongID());
  UserDatas::MiscData::LastSelectedDifficultID(DifficultID());
}

// Keeps the filter on while the scene is left. ExecuteDecide has already switched it on, but
// GoExit comes here without doing so.
void SongSelectSequence::ExecuteDone() { SequenceFilter::SetEnabled(true); }
