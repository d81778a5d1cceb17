#pragma once
// Option.Option_AudioMuteSettings: the tap-sound and note-sound mute toggles
// of the Sound tab and of the timing page. Unlike the other settings, a mute
// change writes the settings record at once.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Option {

class Option_AudioMuteSettings : public engine::Behaviour {
  TW_TYPE(Option_AudioMuteSettings, engine::Behaviour)
 public:
  Option_AudioMuteSettings() = default;
  Option_AudioMuteSettings(const Option_AudioMuteSettings& other)
      : engine::Behaviour(other),
        TapFxMuteToggle(other.TapFxMuteToggle),
        FxMuteToggle(other.FxMuteToggle),
        BluetoothCover(other.BluetoothCover) {}

  engine::Ptr<engine::Toggle> TapFxMuteToggle;
  engine::Ptr<engine::Toggle> FxMuteToggle;
  engine::Ptr<engine::GameObject> BluetoothCover;

  // The toggles from the record (at every call), then their handlers (once).
  void Initialize();
  // The cover and what can be touched, from the output kind and the mutes.
  void UpdateView();
  // Raised after a mute change was stored (the timing page listens).
  engine::Action OnChanged;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool initialized_ = false;
};

}  // namespace Option
