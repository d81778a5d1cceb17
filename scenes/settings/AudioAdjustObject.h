#pragma once
// Option.AudioAdjustObject: a self-contained listening screen on the
// listening lane. It starts the lane a second after it comes up and ends
// after the first loop of the calibration music, or on its cancel button.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace ValsetEngine::UI {
class TWButton;
}

namespace Option {

class AudioAdjustLane;

namespace AudioAdjustObjectStates {
TW_ENUM(eState, Intro = 0, Playing = 1, Done = 2)
}

class AudioAdjustObject : public StateMonoBehavior<AudioAdjustObjectStates::eState> {
  TW_TYPE(AudioAdjustObject, StateMonoBehavior<AudioAdjustObjectStates::eState>)
 public:
  using eState = AudioAdjustObjectStates::eState;

  static constexpr float kIntroSeconds = 1.0f;

  AudioAdjustObject() = default;
  AudioAdjustObject(const AudioAdjustObject&) = default;

  engine::Ptr<AudioAdjustLane> Lane;
  engine::Ptr<ValsetEngine::UI::TWButton> CancelButton;

  engine::Routine ExecuteIntro();
  void ExecutePlaying();
  void EnterDone();
  void ExecuteDone() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace Option
