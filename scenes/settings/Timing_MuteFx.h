#pragma once
// Option.Timing_MuteFx: the tapping panel of the timing page, used while tap
// sounds are not audible. Beat lines scroll, the player taps on the beat and
// every tap's error (measured with the offset in force) goes into the next
// of a ring of result slots; the offset can be changed meanwhile.
#include <string>
#include <vector>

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
class Option_TimingResultIcon;

namespace Option {

class JudgeAdjustLane;

namespace Timing_MuteFxStates {
TW_ENUM(eState, Intro = 0, Playing = 1, Done = 2)
}

class Timing_MuteFx : public StateMonoBehavior<Timing_MuteFxStates::eState> {
  TW_TYPE(Timing_MuteFx, StateMonoBehavior<Timing_MuteFxStates::eState>)
 public:
  using eState = Timing_MuteFxStates::eState;

  static constexpr float kIntroSeconds = 1.0f;

  Timing_MuteFx() = default;
  Timing_MuteFx(const Timing_MuteFx& other);

  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<engine::CanvasGroup> Group;
  engine::Ptr<JudgeAdjustLane> Lane;
  engine::Ptr<engine::Text> TimingValueText;
  engine::Ptr<ValsetEngine::UI::Incrementer> TimingIncrementer;
  std::vector<engine::Ptr<Option_TimingResultIcon>> TimingIcons;
  int NextResultIndex = 0;

  // The offset of the current output kind (ms); set clamps, stores and shows it.
  int AudioAdjust() const;
  void AudioAdjust(int value);

  // A tap at distance (s) from the nearest beat, positive when early.
  void OnLaneTap(float distance);

  engine::Routine ExecuteIntro();
  void ExecutePlaying();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void RebuildCounterLayout();
  std::string builder_;
};

}  // namespace Option
