#pragma once
// Option.Option_Sound: the Sound tab of the settings dialog. Note-sound and
// voice volumes (in 20 steps), the configured navigator voice (its entry and
// button open the voice chooser) and the mute block.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}
namespace ValsetEngine::UI {
class TWButton;
class VolumeSlider;
}  // namespace ValsetEngine::UI

namespace Option {

class OptionDialog;
class Option_AudioMuteSettings;
class Option_NavigatorIcon;

class Option_Sound : public engine::Behaviour {
  TW_TYPE(Option_Sound, engine::Behaviour)
 public:
  Option_Sound() = default;
  Option_Sound(const Option_Sound& other);

  int AudioSliderRange = 20;
  engine::Ptr<ValsetEngine::UI::VolumeSlider> FxVolumeSlider;
  engine::Ptr<ValsetEngine::UI::VolumeSlider> VoiceVolumeSlider;
  engine::Ptr<Option_NavigatorIcon> NavigatorIcon;
  engine::Ptr<ValsetEngine::UI::TWButton> NavigatorButton;
  engine::Ptr<Option_AudioMuteSettings> AudioMuteSettings;
  engine::Ptr<OptionDialog> Dialog;
  engine::Ptr<engine::GameObject> VoiceConfigCover;
  std::vector<engine::Ptr<engine::GameObject>> EventHideSecretObjects;

  // Step v of 0..20: the slider shows it, the record stores v / 20.
  void SetNoteFxVolume(int v);
  void SetVoiceVolume(int v);
  void Refresh();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool awoken_ = false;
};

}  // namespace Option
