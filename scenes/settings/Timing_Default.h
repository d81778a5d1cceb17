#pragma once
// Option.Timing_Default: the listening panel of the timing page, used while
// tap sounds are audible. The calibration music plays with a tap on every
// beat and the player moves the offset of the current output kind until
// the taps sit on the music's beat. One run lasts one loop of the music.
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class Incrementer;
}

namespace Option {

class AudioAdjustLane;

namespace Timing_DefaultStates {
TW_ENUM(eState, Intro = 0, Playing = 1, Done = 2)
}

class Timing_Default : public StateMonoBehavior<Timing_DefaultStates::eState> {
  TW_TYPE(Timing_Default, StateMonoBehavior<Timing_DefaultStates::eState>)
 public:
  using eState = Timing_DefaultStates::eState;

  static constexpr float kIntroSeconds = 1.0f;

  Timing_Default() = default;
  Timing_Default(const Timing_Default& other);

  engine::Ptr<AudioAdjustLane> Lane;
  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<engine::CanvasGroup> Group;
  engine::Ptr<engine::Text> TimingValueText;
  engine::Ptr<ValsetEngine::UI::Incrementer> TimingIncrementer;

  // The offset of the current output kind (ms); set clamps, stores and shows it.
  int AudioAdjust() const;
  void AudioAdjust(int value);

  engine::Routine ExecuteIntro();
  void ExecutePlaying();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace Option
