/*
 * Binds two mute toggles to the live settings record and stores each change at once. Initialize
 * fills the toggles and hooks them up, and UpdateView sets what can be touched; a change runs
 * through the record, the view, a sound, the save and then OnChanged.
 */
#include "scenes/settings/Option_AudioMuteSettings.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Toggle.h"
#include "flow/audio/SE_Common.h"
#include "save/config/ConfigData.h"

namespace Option {

TW_DEFINE_TYPE(Option_AudioMuteSettings, "Option.Option_AudioMuteSettings") {
  TW_FIELD(TapFxMuteToggle);
  TW_FIELD(FxMuteToggle);
  TW_FIELD(BluetoothCover);
}

namespace {

void SaveConfig() {
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // A failed write is logged and goes no further, so the toggle handler carries on and still calls
  // OnChanged.
  try {
    config->SaveThis("");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Option_AudioMuteSettings: the settings were not saved. ") + e.what());
  }
}

}  // namespace

void Option_AudioMuteSettings::Initialize() {
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // Set without notifying, or a repeated call could run the handlers and so play the sound and
  // save again.
  if (TapFxMuteToggle) TapFxMuteToggle->SetIsOnWithoutNotify(config->Game.IsTapNoteFxMute);
  if (FxMuteToggle) FxMuteToggle->SetIsOnWithoutNotify(config->Game.IsNoteFxMute);
  // A second registration would make each change play and save twice.
  if (initialized_) return;
  initialized_ = true;
  engine::Ptr<Option_AudioMuteSettings> self(this);
  // The pointer to member lets one handler body serve both flags.
  auto handler = [self](bool UserDatas::ConfigData::GAME::*flag) {
    return [self, flag](bool on) {
      UserDatas::ConfigData* c = UserDatas::ConfigData::Ins();
      if (!self || !c) return;
      c->Game.*flag = on;
      // Must follow the assignment, because it reads the flag just changed.
      self->UpdateView();
      SE_Common::PlayParamChange();
      SaveConfig();
      if (self->OnChanged) self->OnChanged();
    };
  };
  if (TapFxMuteToggle) TapFxMuteToggle->onValueChanged.AddListener(handler(&UserDatas::ConfigData::GAME::IsTapNoteFxMute));
  if (FxMuteToggle) FxMuteToggle->onValueChanged.AddListener(handler(&UserDatas::ConfigData::GAME::IsNoteFxMute));
}

// With wireless adjustment on, the cover shows and both toggles are locked. Without it, muting all
// note sounds locks only the tap toggle. Initialize does not call this, so callers refresh the
// view themselves.
void Option_AudioMuteSettings::UpdateView() {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  const bool wired = !config->Game.IsUseWirelessAdjust;
  if (BluetoothCover) BluetoothCover->SetActive(!wired);
  if (TapFxMuteToggle) TapFxMuteToggle->SetInteractable(wired && !config->Game.IsNoteFxMute);
  if (FxMuteToggle) FxMuteToggle->SetInteractable(wired);
}

void Option_AudioMuteSettings::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(TapFxMuteToggle, map);
  engine::Retarget(FxMuteToggle, map);
  engine::Retarget(BluetoothCover, map);
}

}  // namespace Option
