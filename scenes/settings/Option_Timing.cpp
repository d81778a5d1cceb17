/*
 * Runs the timing calibration page as a state machine with two panels, one for audible tap sounds
 * and one for muted ones. OnEnable enters In, which picks the panel from the record; RunPanel
 * drives that panel and swaps to the other when the mute setting changes under it. Out leads to
 * Done, which saves the settings. The panels' animators sit in Groups in a fixed order that the
 * swap relies on, and IsAdjustTypeChanged tells a swap from a panel that finished by itself.
 */
#include "scenes/settings/Option_Timing.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Slider.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Play.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/settings/Option_AudioMuteSettings.h"
#include "scenes/settings/Timing_Default.h"
#include "scenes/settings/Timing_MuteFx.h"

namespace Option {

TW_DEFINE_TYPE(Option_Timing, "Option.Option_Timing") {
  TW_FIELD(AudioSliderRange);
  TW_FIELD(FxVolumeSlider);
  TW_FIELD(DefaultObject);
  TW_FIELD(MuteFxObject);
  TW_FIELD(ChangeButton);
  TW_FIELD(ContentFilter);
  TW_FIELD(AudioMuteSettings);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDefault);
  TW_METHOD(ExecuteNoteFxMute);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

// Groups, Dialog and the run flags are left out; Awake sets up the first two for the clone.
Option_Timing::Option_Timing(const Option_Timing& other)
    : StateMonoBehavior<eState>(other),
      AudioSliderRange(other.AudioSliderRange),
      FxVolumeSlider(other.FxVolumeSlider),
      DefaultObject(other.DefaultObject),
      MuteFxObject(other.MuteFxObject),
      ChangeButton(other.ChangeButton),
      ContentFilter(other.ContentFilter),
      AudioMuteSettings(other.AudioMuteSettings) {}

bool Option_Timing::IsTapNoteFxEnabled() {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  // Without a record the tap sound counts as muted.
  return config && config->Game.IsTapNoteFxEnabled();
}

void Option_Timing::SetContentFilter(bool on) {
  if (ContentFilter) ContentFilter->SetActive(on);
}

void Option_Timing::Awake() {
  StateMonoBehavior<eState>::Awake();
  Dialog = GetComponentInParent<OptionDialog>();
  engine::Ptr<Option_Timing> self(this);
  if (ChangeButton) ChangeButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayParamChange();
      if (self->Dialog) self->Dialog->GoNext(OptionDialog::eState::Play);
    });

  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  const float range = static_cast<float>(AudioSliderRange);
  // Passes false so that opening the page plays no tap sound; the slider listener below passes
  // true.
  if (config) SetNoteFxVolume(static_cast<int>(config->Game.FxVolume * range), false);
  if (FxVolumeSlider) {
    FxVolumeSlider->SetMaxValue(range);
    FxVolumeSlider->onValueChanged.AddListener([self](float v) {
      if (self) self->SetNoteFxVolume(static_cast<int>(v), true);
    });
  }

  Groups.clear();
  // Index 0 is the audible panel and 1 the muted one. A missing panel still adds an empty entry,
  // so the positions stay right for RunPanel.
  Groups.push_back(DefaultObject ? DefaultObject->Animator : engine::Ptr<engine::Animator>());
  Groups.push_back(MuteFxObject ? MuteFxObject->Animator : engine::Ptr<engine::Animator>());

  if (AudioMuteSettings) AudioMuteSettings->Initialize();
  if (DefaultObject) DefaultObject->gameObject()->SetActive(true);
  if (MuteFxObject) MuteFxObject->gameObject()->SetActive(true);
  awoken_ = true;
}

void Option_Timing::OnEnable() {
  StateMonoBehavior<eState>::OnEnable();
  if (!awoken_) return;
  // The Sound tab's mute block writes the same flags: show them as they are now.
  if (AudioMuteSettings) AudioMuteSettings->Initialize();
  // Each opening starts the state machine again from In, which chooses the panel by the current
  // flags.
  GoNext(eState::In);
  const bool audible = IsTapNoteFxEnabled();
  Timing_Default* listening = DefaultObject.Get();
  Timing_MuteFx* tapping = MuteFxObject.Get();
  // Puts the matching panel in its idle pose and hides the other at once, without waiting for
  // ExecuteIn.
  if (audible) {
    if (listening && listening->Animator) AnimatorExtensions::Jump_Idle(listening->Animator.Get());
    if (tapping) tapping->gameObject()->SetActive(false);
  } else {
    if (tapping && tapping->Animator) AnimatorExtensions::Jump_Idle(tapping->Animator.Get());
    if (listening) listening->gameObject()->SetActive(false);
  }
}

void Option_Timing::SetNoteFxVolume(int v, bool withSound) {
  if (FxVolumeSlider) FxVolumeSlider->SetValueWithoutNotify(static_cast<float>(v));
  if (UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) {
    // With a range of 20, step 5 is stored as 0.25.
    config->Game.FxVolume = (1.0f / static_cast<float>(AudioSliderRange)) * static_cast<float>(v);
    config->Game.UpdateSoundCategoryVolume();
  }
  if (withSound) SE_Play::Play(SE_Play::Cue::Tap_Just);
}

engine::Routine Option_Timing::ExecuteIn() {
  // Uses the same test as OnEnable, so the state entered matches the panel left visible.
  GoNext(IsTapNoteFxEnabled() ? eState::Default : eState::NoteFxMute);
  SetContentFilter(false);
  co_return;
}

// Runs one panel from Intro to Done and polls the mute setting each time it resumes. whileAudible
// is the setting this panel belongs to; outGroup and inGroup are positions in Groups. The panel
// pointer is taken by value, so the coroutine keeps its own copy across the yields, and the loops
// end if the panel is destroyed.
template <class TPanel>
engine::Routine Option_Timing::RunPanel(engine::Ptr<TPanel> panel, bool whileAudible, size_t outGroup,
                                        size_t inGroup, eState next) {
  using PanelState = typename TPanel::eState;
  // Logs and ends without choosing a next state, as there is no panel to wait for.
  if (!panel) {
    engine::Log::Error("Option_Timing: a calibration panel is missing.");
    co_return;
  }
  // Switched off first so that switching on is a real change even when the panel is already
  // active.
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  panel->GoNext(PanelState::Intro);
  if (panel->Animator) AnimatorExtensions::Jump_Idle(panel->Animator.Get());
  if (AudioMuteSettings) AudioMuteSettings->UpdateView();
  if (const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) config->Game.UpdateSoundCategoryVolume();

  while (panel && panel->State() != PanelState::Intro) co_yield nullptr;
  // The wait for Intro above comes first because a panel that was run before may still report
  // Done, which would end this loop at once.
  while (panel && panel->State() != PanelState::Done) {
    // In the audible panel whileAudible is true, so muting the tap sound makes the two sides
    // differ. The flag lets this happen once: if the panel has not yet reached Done on the next
    // pass, the loop just yields.
    if (IsTapNoteFxEnabled() != whileAudible && !IsAdjustTypeChanged) {
      IsAdjustTypeChanged = true;
      panel->GoNext(PanelState::Done);
      continue;
    }
    co_yield nullptr;
  }
  // The panel finished its run by itself: it stays until the page is opened again.
  if (!IsAdjustTypeChanged) co_return;

  // The filter covers the content during the swap; the old panel's out animation ends before the
  // new one's in animation starts.
  SetContentFilter(true);
  if (Groups.at(outGroup)) co_yield AnimatorExtensions::OutWait(Groups[outGroup].Get());
  if (Groups.at(inGroup)) co_yield AnimatorExtensions::InWait(Groups[inGroup].Get());
  SetContentFilter(false);
  // Cleared before the next panel runs, which would otherwise take its own normal end for a swap
  // and ignore a new mute change.
  IsAdjustTypeChanged = false;
  GoNext(next);
}

// Returns RunPanel's routine directly: group 0 leaves, group 1 enters, and the muted state
// follows.
engine::Routine Option_Timing::ExecuteDefault() { return RunPanel(DefaultObject, true, 0, 1, eState::NoteFxMute); }

// The mirror case: runs while muted, and group 1 makes way for group 0.
engine::Routine Option_Timing::ExecuteNoteFxMute() { return RunPanel(MuteFxObject, false, 1, 0, eState::Default); }

engine::Routine Option_Timing::ExecuteOut() {
  GoNext(eState::Done);
  co_return;
}

engine::Routine Option_Timing::ExecuteDone() {
  if (UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) {
    // A failed save is logged and not passed on, so the routine still reaches its closing wait.
    try {
      config->SaveThis("");
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Option_Timing: the settings were not saved. ") + e.what());
    }
  }
  co_yield Yield::Wait(kDoneSeconds);
}

// Groups is not retargeted, since Awake rebuilds it from the panel references handled here.
void Option_Timing::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(FxVolumeSlider, map);
  engine::Retarget(DefaultObject, map);
  engine::Retarget(MuteFxObject, map);
  engine::Retarget(ChangeButton, map);
  engine::Retarget(ContentFilter, map);
  engine::Retarget(AudioMuteSettings, map);
}

}  // namespace Option
