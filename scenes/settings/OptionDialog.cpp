/*
 * Drives the settings dialog from preloading through its pages to saving and destruction, as a
 * state machine whose Execute coroutines choose the next state. Tabs and close buttons only
 * request transitions, which are granted while a page state is active. Entering a page starts a
 * separate layer switch, with ContentsFilter shown until it ends. The type picks the visible
 * objects and the animator controller, and also decides how the dialog enters and leaves.
 */
#include "scenes/settings/OptionDialog.h"

#include <exception>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Toggle.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SystemVoice.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/ReferenceSizeScaler.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/Option_Play.h"

namespace Option {

TW_DEFINE_TYPE(OptionDialog, "Option.OptionDialog") {
  t.Implements<IDialog>();
  t.Implements<IHeaderConfigDialog>();
  t.Implements<IPlayConfirmDialog>();
  TW_FIELD(RootGroup);
  TW_FIELD(RootAnimator);
  TW_FIELD(ContentsFilter);
  TW_FIELD(FilterObject);
  TW_FIELD(RefSizeScaler);
  TW_FIELD(CategoryToggles);
  TW_FIELD(LayerMatrix);
  TW_FIELD(CloseButton);
  TW_FIELD(OptionPlay);
  TW_FIELD(StandardTransitionController);
  TW_FIELD(PlayEnterTransitionController);
  TW_FIELD(StandardObjects);
  TW_FIELD(PlayConfirmObjects);
  TW_FIELD(PlayConfirmCloseButton);
  TW_FIELD(PlayConfirmEnterButton);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecutePlay);
  TW_METHOD(ExecuteSound);
  TW_METHOD(ExecuteOther);
  TW_METHOD(ExecuteTiming);
  TW_METHOD(ExecuteNavigator);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

OptionDialog::OptionDialog(const OptionDialog& other)
    : DialogBase<eState>(other),
      IHeaderConfigDialog(other),
      IPlayConfirmDialog(other),
      RootGroup(other.RootGroup),
      RootAnimator(other.RootAnimator),
      ContentsFilter(other.ContentsFilter),
      FilterObject(other.FilterObject),
      RefSizeScaler(other.RefSizeScaler),
      CategoryToggles(other.CategoryToggles),
      LayerMatrix(other.LayerMatrix),
      CloseButton(other.CloseButton),
      OptionPlay(other.OptionPlay),
      StandardTransitionController(other.StandardTransitionController),
      PlayEnterTransitionController(other.PlayEnterTransitionController),
      StandardObjects(other.StandardObjects),
      PlayConfirmObjects(other.PlayConfirmObjects),
      PlayConfirmCloseButton(other.PlayConfirmCloseButton),
      PlayConfirmEnterButton(other.PlayConfirmEnterButton),
      Type(other.Type) {}

void OptionDialog::Awake() {
  engine::Ptr<OptionDialog> self(this);
  // Builds a button callback bound to one exit code, so the three buttons share Close and differ
  // only in the code that ExecuteOut later reads.
  auto closeWith = [self](eExitCode code) {
    return [self, code] {
      if (self) self->Close(static_cast<int>(code));
    };
  };
  if (CloseButton) CloseButton->SetCallback(closeWith(eExitCode::Close));
  if (PlayConfirmCloseButton) PlayConfirmCloseButton->SetCallback(closeWith(eExitCode::Close));
  if (!LayerMatrix.Layers.empty()) LayerMatrix.Initialize();
  if (RefSizeScaler && DialogManager::IsExist()) RefSizeScaler->Scaler = DialogManager::Ins()->Scaler;
  DialogBase<eState>::Awake();
  // Shows the Play layer directly, without the animated switch that ChangeLayer uses.
  if (!LayerMatrix.Layers.empty()) LayerMatrix.JumpActive(eLayerState::Play);
  for (size_t i = 0; i < CategoryToggles.size(); ++i) {
    if (!CategoryToggles[i]) continue;
    // The listener keeps the toggle's position in the list, and OnCategoryChanged uses that number
    // to choose the page. An empty slot is skipped but still counts, so the later toggles keep
    // their pages.
    const int index = static_cast<int>(i);
    CategoryToggles[i]->onValueChanged.AddListener([self, index](bool on) {
      if (self) self->OnCategoryChanged(index, on);
    });
  }
  if (PlayConfirmEnterButton) PlayConfirmEnterButton->SetCallback(closeWith(eExitCode::PlayEnter));
  if (ContentsFilter) ContentsFilter->gameObject()->SetActive(false);
}

void OptionDialog::Start() { DialogBase<eState>::Start(); }

void OptionDialog::Update() { DialogBase<eState>::Update(); }

// Can be called again to change the look, as each part is set for both types. Type itself is read
// later by ExecuteIn and ExecuteOut, so it has to be right before the entry begins.
void OptionDialog::SetType(eType type) {
  Type = type;
  const bool standard = type == eType::Standard;
  for (auto& o : StandardObjects)
    if (o) o->SetActive(standard);
  for (auto& o : PlayConfirmObjects)
    if (o) o->SetActive(!standard);
  if (RootAnimator) {
    auto& controller = standard ? StandardTransitionController : PlayEnterTransitionController;
    // With no controller for this type, the animator keeps the one it has.
    if (controller) RootAnimator->controller = controller;
  }
  if (FilterObject) {
    FilterObject->gameObject()->SetActive(true);
    engine::Color c = FilterObject->GetColor();
    // The standard dialog dims what lies behind it by half, while the play confirmation leaves the
    // filter active but fully transparent.
    c.a = standard ? 0.5f : 0.0f;
    FilterObject->SetColor(c);
  }
  if (PlayConfirmCloseButton) PlayConfirmCloseButton->gameObject()->SetActive(!standard);
}

void OptionDialog::Close(int exitCode) {
  // The code is stored before the transition, because ExecuteOut reads it to tell PlayEnter from a
  // plain close. In Loading, In, Out or Done no transition starts, so a second press while closing
  // does not run ExecuteOut again.
  SetExitCode(exitCode);
  if (IsTransitionable()) GoNext(eState::Out);
}

// True only in the five page states. Both Close and the tabs depend on it, so a new page state
// must be added here or it could be neither closed nor left by a tab.
bool OptionDialog::IsTransitionable() const {
  switch (State()) {
    case eState::Play:
    case eState::Sound:
    case eState::Other:
    case eState::Timing:
    case eState::Navigator: return true;
    default: return false;
  }
}

void OptionDialog::ChangeLayer(eLayerState state) {
  if (ContentsFilter) ContentsFilter->gameObject()->SetActive(true);
  // With no layers there is no switch and so no end callback, and the filter has to be hidden here
  // or it would stay up.
  if (LayerMatrix.Layers.empty()) {
    if (ContentsFilter) ContentsFilter->gameObject()->SetActive(false);
    return;
  }
  engine::Ptr<OptionDialog> self(this);
  // The switch runs in its own coroutine, so the calling state does not wait for it. The callback
  // tests self because the dialog may be destroyed before the switch ends.
  StartCoroutine(LayerMatrix.WaitSwitchActiveAnimation(state, [self] {
    if (self && self->ContentsFilter) self->ContentsFilter->gameObject()->SetActive(false);
  }));
}

// Locks the chosen toggle so that pressing it again cannot turn it off, and unlocks the others. An
// index outside the list unlocks them all.
void OptionDialog::SetToggleInteractable(int index) {
  for (size_t i = 0; i < CategoryToggles.size(); ++i)
    if (CategoryToggles[i]) CategoryToggles[i]->SetInteractable(static_cast<int>(i) != index);
}

void OptionDialog::OnCategoryChanged(int index, bool on) {
  // Only a toggle turning on counts. Choosing Sound (index 1) from Play clears toggles 0 and 2
  // without raising their events, requests the Sound state and locks toggle 1; ExecuteSound then
  // switches the layer.
  if (!on || !IsTransitionable() || LayerMatrix.IsTransition()) return;
  // The bar's toggles act as one group: the chosen one stays on alone.
  for (size_t i = 0; i < CategoryToggles.size(); ++i)
    if (CategoryToggles[i] && static_cast<int>(i) != index) CategoryToggles[i]->SetIsOnWithoutNotify(false);
  SE_Common::PlayParamChange();
  static constexpr eState kPages[] = {eState::Play, eState::Sound, eState::Other};
  // Keeps the lookup inside the three-entry table if the list holds more toggles than there are
  // tabs.
  if (index < 0 || index > 2) return;
  GoNext(kPages[index]);
  SetToggleInteractable(index);
}

// Loads the voice icons as one batch, then the actor pictures one after another. Voices without an
// icon address and actors without a valid picture or picture info are skipped.
engine::Routine OptionDialog::Preload() {
  std::vector<std::string> icons;
  for (ID::SystemVoiceSkinID voice :
       ID::ReleasableContentIDExtensions::WhereDisplay(ID::SystemVoiceSkinID::MakeList(), false)) {
    std::string address = voice.IconAddress();
    if (!address.empty()) icons.push_back(std::move(address));
  }
  co_yield AssetsCache::LoadWait<engine::Sprite>(std::move(icons));
  for (ID::ActorID id : ID::ReleasableContentIDExtensions::WhereDisplay(ID::ActorID::MakeList(), false)) {
    const ID::PictureID picture = id.PictureID();
    if (!picture.IsValid()) continue;
    if (std::shared_ptr<ID::PictureInfo> info = picture.PictureInfo()) co_yield info->LoadSprites();
  }
}

engine::Routine OptionDialog::ExecuteLoading() {
  // The waiting filter is optional: without one the same preload is awaited directly, and In still
  // starts only after it has finished.
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(Preload(), kWaitingSecurity);
  else
    co_yield Preload();
  // Listeners run before In is requested, so they can still call SetType in time for ExecuteIn to
  // see the result.
  if (OnLoaded_) OnLoaded_();
  onLoaded_.Invoke();
  GoNext(eState::In);
}

engine::Routine OptionDialog::ExecuteIn() {
  if (Type == eType::PlayConfirm) {
    if (LayerManager::IsExist()) LayerManager::Ins()->Out(kContentFadeSeconds);
    // The dialog waits 0.4 s of the 0.5 s fade, so its own entry overlaps the last 0.1 s.
    co_yield Yield::Wait(kContentFadeWait);
  }
  SE_System::Play(SE_System::Cue::Option_In);
  if (RootAnimator) AnimatorExtensions::In(RootAnimator.Get());
  co_yield nullptr;
  co_yield Yield::Wait(kInSeconds);
  GoNext(eState::Play);
  // This first page is not reached through OnCategoryChanged, so its toggle has to be locked here.
  SetToggleInteractable(0);
}

engine::Routine OptionDialog::ExecutePlay() {
  // The page coroutine ends at once, but the state stays until a tab or Close requests another.
  ChangeLayer(eLayerState::Play);
  co_return;
}
engine::Routine OptionDialog::ExecuteSound() {
  ChangeLayer(eLayerState::Sound);
  co_return;
}
engine::Routine OptionDialog::ExecuteOther() {
  ChangeLayer(eLayerState::Other);
  co_return;
}
engine::Routine OptionDialog::ExecuteTiming() {
  // Timing and Navigator have no entry in the tab table, so the tabs cannot open them and their
  // toggles stay as they were.
  ChangeLayer(eLayerState::Timing);
  co_return;
}
engine::Routine OptionDialog::ExecuteNavigator() {
  ChangeLayer(eLayerState::Navigator);
  co_return;
}

engine::Routine OptionDialog::ExecuteOut() {
  // Raised before the save, so whatever a listener changes in the live record is still written.
  _onExit.Invoke();
  if (UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) {
    // A failed write keeps the file as it was and is logged; the dialog still closes.
    try {
      config->SaveThis("");
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("OptionDialog: the settings were not saved. ") + e.what());
    }
    // Outside the try block, so the recorded voice is applied even after a failed write.
    SystemVoice::ModifySystemVoiceIfPreviewd(config->System.SystemVoice);
  }
  // PlayEnter counts only for the play confirmation; a standard dialog closed with that code still
  // leaves with the ordinary sound.
  const bool enter = Type == eType::PlayConfirm && ExitCode() == static_cast<int>(eExitCode::PlayEnter);
  SE_System::Play(enter ? SE_System::Cue::Song_Decision : SE_System::Cue::Option_Out);
  if (RootAnimator) {
    AnimatorExtensions::Out(RootAnimator.Get());
    co_yield AnimatorExtensions::WaitAnimationEnd_Time(RootAnimator.Get());
  }
  // Undoes the fade-out of ExecuteIn when the player backs out. On PlayEnter the layers are left
  // faded out.
  if (Type == eType::PlayConfirm && !enter && LayerManager::IsExist()) LayerManager::Ins()->In(kContentFadeSeconds);
  GoNext(eState::Done);
}

engine::Routine OptionDialog::ExecuteDone() {
  // Raised before the destruction, so listeners can still read the dialog, for instance its exit
  // code.
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

// Points the copied references at the clone's own objects. The two animator controllers are shared
// resources held by shared_ptr and need no remapping, but a new scene reference has to be added
// here as well as to the copy constructor.
void OptionDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase<eState>::OnCloned(map);
  engine::Retarget(RootGroup, map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(ContentsFilter, map);
  engine::Retarget(FilterObject, map);
  engine::Retarget(RefSizeScaler, map);
  for (auto& t : CategoryToggles) engine::Retarget(t, map);
  LayerMatrix.Retarget(map);
  engine::Retarget(CloseButton, map);
  engine::Retarget(OptionPlay, map);
  for (auto& o : StandardObjects) engine::Retarget(o, map);
  for (auto& o : PlayConfirmObjects) engine::Retarget(o, map);
  engine::Retarget(PlayConfirmCloseButton, map);
  engine::Retarget(PlayConfirmEnterButton, map);
}

}  // namespace Option
