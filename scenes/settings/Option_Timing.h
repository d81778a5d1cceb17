#pragma once
// Option.Option_Timing: the timing calibration sub-page of the settings
// dialog, opened from the Play tab. It holds a note-sound volume slider, its
// own mute block, a back button and two calibration panels: the listening
// panel while tap sounds are audible, the tapping panel while they are not.
// When audibility changes on the page, the running panel is ended and the
// other one comes in with an animation.
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace Option {

class OptionDialog;
class Option_AudioMuteSettings;
class Timing_Default;
class Timing_MuteFx;

namespace Option_TimingStates {
TW_ENUM(eState, In = 0, Default = 1, NoteFxMute = 2, Out = 3, Done = 4)
}

class Option_Timing : public StateMonoBehavior<Option_TimingStates::eState> {
  TW_TYPE(Option_Timing, StateMonoBehavior<Option_TimingStates::eState>)
 public:
  using eState = Option_TimingStates::eState;

  static constexpr float kDoneSeconds = 0.5f;

  Option_Timing() = default;
  Option_Timing(const Option_Timing& other);

  int AudioSliderRange = 20;
  // The panels' animators: the listening panel's, then the tapping panel's.
  std::vector<engine::Ptr<engine::Animator>> Groups;
  engine::Ptr<engine::Slider> FxVolumeSlider;
  engine::Ptr<Timing_Default> DefaultObject;
  engine::Ptr<Timing_MuteFx> MuteFxObject;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangeButton;
  engine::Ptr<OptionDialog> Dialog;
  bool IsAdjustTypeChanged = false;
  engine::Ptr<engine::GameObject> ContentFilter;
  engine::Ptr<Option_AudioMuteSettings> AudioMuteSettings;

  // Step v of 0..20: the slider shows it, the record stores v / 20 and the
  // audio categories follow; with sound the tap sound plays.
  void SetNoteFxVolume(int v, bool withSound);

  engine::Routine ExecuteIn();
  engine::Routine ExecuteDefault();
  engine::Routine ExecuteNoteFxMute();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static bool IsTapNoteFxEnabled();
  void SetContentFilter(bool on);
  // Restarts the panel and watches it; when audibility leaves the state
  // the panel is meant for, ends it and brings in the other panel.
  template <class TPanel>
  engine::Routine RunPanel(engine::Ptr<TPanel> panel, bool whileAudible, size_t outGroup, size_t inGroup,
                           eState next);
  bool awoken_ = false;
};

}  // namespace Option
