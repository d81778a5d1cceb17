/*
 * Shows and changes the volumes, the navigator voice and the mute block. Awake applies the event
 * mode, Start wires the two ways into the voice chooser, and Refresh reloads the controls from the
 * record on each enable after Awake. Sliders work in whole steps while the record holds fractions;
 * SetNoteFxVolume and SetVoiceVolume convert between them, write the record and apply the category
 * volumes.
 */
#include "scenes/settings/Option_Sound.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Play.h"
#include "flow/audio/SystemVoice.h"
#include "framework/ui/TWButton.h"
#include "framework/ui/VolumeSlider.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "save/config/ConfigData.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/settings/Option_AudioMuteSettings.h"
#include "scenes/settings/Option_NavigatorIcon.h"

namespace Option {

TW_DEFINE_TYPE(Option_Sound, "Option.Option_Sound") {
  TW_FIELD(AudioSliderRange);
  TW_FIELD(FxVolumeSlider);
  TW_FIELD(VoiceVolumeSlider);
  TW_FIELD(NavigatorIcon);
  TW_FIELD(NavigatorButton);
  TW_FIELD(AudioMuteSettings);
  TW_FIELD(VoiceConfigCover);
  TW_FIELD(EventHideSecretObjects);
}

// Dialog and awoken_ keep their defaults in the copy, so a clone does not refresh before its own
// Awake.
Option_Sound::Option_Sound(const Option_Sound& other)
    : engine::Behaviour(other),
      AudioSliderRange(other.AudioSliderRange),
      FxVolumeSlider(other.FxVolumeSlider),
      VoiceVolumeSlider(other.VoiceVolumeSlider),
      NavigatorIcon(other.NavigatorIcon),
      NavigatorButton(other.NavigatorButton),
      AudioMuteSettings(other.AudioMuteSettings),
      VoiceConfigCover(other.VoiceConfigCover),
      EventHideSecretObjects(other.EventHideSecretObjects) {}

void Option_Sound::Awake() {
  engine::Behaviour::Awake();
  Dialog = GetComponentInParent<OptionDialog>();
  const bool eventMode = ScenesDebugFlags::IsEventMode();
  // Event mode lays the cover over the voice settings and hides the listed objects; otherwise the
  // cover is off and the objects are shown.
  if (VoiceConfigCover) VoiceConfigCover->SetActive(eventMode);
  for (auto& o : EventHideSecretObjects)
    if (o) o->SetActive(!eventMode);
  if (AudioMuteSettings) {
    AudioMuteSettings->Initialize();
    AudioMuteSettings->UpdateView();
  }
  awoken_ = true;
}

void Option_Sound::Start() {
  engine::Behaviour::Start();
  engine::Ptr<Option_Sound> self(this);
  // One callback serves both the button and the icon. It holds a checked pointer, so a press after
  // this tab is gone does nothing.
  auto toNavigator = [self] {
    if (!self) return;
    SE_Common::PlayParamChange();
    if (self->Dialog) self->Dialog->GoNext(OptionDialog::eState::Navigator);
  };
  if (NavigatorButton) NavigatorButton->SetCallback(toNavigator);
  if (NavigatorIcon && NavigatorIcon->BackImageButton) NavigatorIcon->BackImageButton->SetCallback(toNavigator);
}

void Option_Sound::OnEnable() {
  engine::Behaviour::OnEnable();
  if (awoken_) Refresh();
}

void Option_Sound::Refresh() {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // Read anew at each refresh, so a voice stored by Option_Navigator::Decide shows up here.
  if (NavigatorIcon) NavigatorIcon->SetInfo(config->System.SystemVoice);
  const float range = static_cast<float>(AudioSliderRange);
  // The maximum is set before the positions, so that the steps below fall within the right range.
  if (FxVolumeSlider) FxVolumeSlider->SetMaxValue(range);
  if (VoiceVolumeSlider) VoiceVolumeSlider->SetMaxValue(range);
  // The cast drops the part below a whole step, and the setter writes the result back: with a
  // range of 20, a stored 0.53 gives 10.6, becomes step 10 and is stored as 0.5.
  SetNoteFxVolume(static_cast<int>(config->Game.FxVolume * range));
  SetVoiceVolume(static_cast<int>(config->Game.VoiceVolume * range));
  if (AudioMuteSettings) {
    // The timing page's mute block writes the same flags: show them as they are now.
    AudioMuteSettings->Initialize();
    AudioMuteSettings->UpdateView();
  }
  engine::Ptr<Option_Sound> self(this);
  if (VoiceVolumeSlider) {
    // Refresh runs many times on the same slider; without this, handlers would pile up and one
    // change would be handled several times.
    VoiceVolumeSlider->onValueChanged.RemoveAllListeners();
    VoiceVolumeSlider->onValueChanged.AddListener([self](float v) {
      if (self) self->SetVoiceVolume(static_cast<int>(v));
    });
    // The sample plays when the pointer is released, not at each step of a drag.
    VoiceVolumeSlider->OnPointerUpCallback = [] { SystemVoice::Play(ID::SystemVoiceID::OK, 0, 1, 0); };
  }
  if (FxVolumeSlider) {
    FxVolumeSlider->onValueChanged.RemoveAllListeners();
    FxVolumeSlider->onValueChanged.AddListener([self](float v) {
      if (self) self->SetNoteFxVolume(static_cast<int>(v));
    });
    FxVolumeSlider->OnPointerUpCallback = [] { SE_Play::Play(SE_Play::Cue::Tap_Just); };
  }
}

void Option_Sound::SetNoteFxVolume(int v) {
  // This method also runs from the slider's own change handler, so a notifying call could lead
  // straight back here.
  if (FxVolumeSlider) FxVolumeSlider->SetValueWithoutNotify(static_cast<float>(v));
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // With a range of 20, step 15 is stored as 0.75. The range is a divisor and must not be 0.
  config->Game.FxVolume = (1.0f / static_cast<float>(AudioSliderRange)) * static_cast<float>(v);
  // Applied after the field is written, so that the new volume is the one used.
  config->Game.UpdateSoundCategoryVolume();
}

void Option_Sound::SetVoiceVolume(int v) {
  if (VoiceVolumeSlider) VoiceVolumeSlider->SetValueWithoutNotify(static_cast<float>(v));
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // Same conversion as for the note sounds, kept in a separate field.
  config->Game.VoiceVolume = (1.0f / static_cast<float>(AudioSliderRange)) * static_cast<float>(v);
  config->Game.UpdateSoundCategoryVolume();
}

void Option_Sound::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(FxVolumeSlider, map);
  engine::Retarget(VoiceVolumeSlider, map);
  engine::Retarget(NavigatorIcon, map);
  engine::Retarget(NavigatorButton, map);
  engine::Retarget(AudioMuteSettings, map);
  engine::Retarget(VoiceConfigCover, map);
  // The list holds separate references, so each one is moved to the clone's own object.
  for (auto& o : EventHideSecretObjects) engine::Retarget(o, map);
}

}  // namespace Option
