#pragma once
// Option.AutoAdjustObject: the automatic timing adjustment on the tapping
// lane. One tap per loop of the calibration music is a sample (ms, positive
// for early taps) until eight are in; the result is shown with the range of
// the samples, and the player applies it to the offset or measures again.
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace Option {

class JudgeAdjustLane;

namespace AutoAdjustObjectStates {
TW_ENUM(eState, Intro = 0, Sampling = 1, PostSampling = 2, Confirm = 3, Done = 4)
}

class AutoAdjustObject : public StateMonoBehavior<AutoAdjustObjectStates::eState> {
  TW_TYPE(AutoAdjustObject, StateMonoBehavior<AutoAdjustObjectStates::eState>)
 public:
  using eState = AutoAdjustObjectStates::eState;

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kIntroSeconds = 2.0f;
  static constexpr float kPostSamplingSeconds = 0.5f;

  AutoAdjustObject() = default;
  // A copy starts without samples and without the Apply hook.
  AutoAdjustObject(const AutoAdjustObject& other)
      : StateMonoBehavior<eState>(other),
        Player(other.Player),
        RequireSampleCount(other.RequireSampleCount),
        GapRange(other.GapRange),
        CancelButton(other.CancelButton),
        ApplyButton(other.ApplyButton),
        RetryButton(other.RetryButton),
        ResultText(other.ResultText),
        AdjustGroup(other.AdjustGroup),
        ResultGroup(other.ResultGroup) {}

  engine::Ptr<JudgeAdjustLane> Player;
  int RequireSampleCount = 8;
  // Taps farther from the beat than this (ms) are errors.
  int GapRange = 750;
  // The lane loop in which the last sample was taken.
  int LastSampleIndex = 0;
  std::vector<int> Samples;
  // Taps not taken as samples since Intro.
  int ErrorTapCount = 0;
  engine::Ptr<ValsetEngine::UI::TWButton> CancelButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ApplyButton;
  engine::Ptr<ValsetEngine::UI::TWButton> RetryButton;
  // Run after Apply.
  engine::Action OnApply;
  engine::Ptr<engine::Text> ResultText;
  engine::Ptr<engine::CanvasGroup> AdjustGroup;
  engine::Ptr<engine::CanvasGroup> ResultGroup;
  std::vector<engine::Ptr<engine::CanvasGroup>> Groups;

  // The measured value (ms): the samples' mean, rounded, 0 within 5 ms.
  int AdjustValue() const;
  // The lane's tap: d seconds to the nearest beat, positive when early.
  void OnTap(float d);
  // The result text of the samples.
  std::string ResultDisplay() const;

  engine::Routine ExecuteIntro();
  void ExecuteSampling() {}
  engine::Routine ExecutePostSampling();
  engine::Routine ExecuteConfirm();
  void ExecuteDone() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace Option
