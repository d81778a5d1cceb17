#pragma once
// Option.JudgeAdjustObject: the tap log on the tapping lane. For each of the
// last 20 taps it shows the grade, the error in milliseconds (negative for an
// early tap) and the side, early or late.
#include <deque>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace engine {
class Text;
}
namespace ValsetEngine::UI {
class TWButton;
}

namespace Option {

class JudgeAdjustLane;

namespace JudgeAdjustObjectStates {
TW_ENUM(eState, Intro = 0, Playing = 1, Done = 2)
}

class JudgeAdjustObject : public StateMonoBehavior<JudgeAdjustObjectStates::eState> {
  TW_TYPE(JudgeAdjustObject, StateMonoBehavior<JudgeAdjustObjectStates::eState>)
 public:
  using eState = JudgeAdjustObjectStates::eState;

  static constexpr int kLogCount = 20;
  static constexpr float kIntroSeconds = 1.0f;

  JudgeAdjustObject() = default;
  // A copy starts with an empty log.
  JudgeAdjustObject(const JudgeAdjustObject& other)
      : StateMonoBehavior<eState>(other),
        Lane(other.Lane),
        CancelButton(other.CancelButton),
        JudgeLogText(other.JudgeLogText),
        DistLogText(other.DistLogText),
        DistCategoryLogText(other.DistCategoryLogText) {}

  engine::Ptr<JudgeAdjustLane> Lane;
  engine::Ptr<ValsetEngine::UI::TWButton> CancelButton;
  engine::Ptr<engine::Text> JudgeLogText;
  engine::Ptr<engine::Text> DistLogText;
  engine::Ptr<engine::Text> DistCategoryLogText;
  // The last results (ms, negative for early taps), oldest first.
  std::deque<int> SampleList;

  // The lane's tap: d seconds to the nearest beat, positive when early.
  void OnTap(float d);

  engine::Routine ExecuteIntro();
  void ExecutePlaying() {}
  void EnterDone();
  void ExecuteDone() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void UpdateTexts();
  std::string builder_;
};

}  // namespace Option
