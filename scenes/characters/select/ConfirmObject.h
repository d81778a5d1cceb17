#pragma once
// ActorSelect.ConfirmObject: the character select's last page: the current
// holder of a role beside the chosen character, and yes or no.
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/select/ConfirmInfoObject.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}

namespace ActorSelect {

namespace ConfirmObjectStates {
TW_ENUM(eState, In = 0, Top = 1, Out = 2, Done = 3)
TW_ENUM(eExitCode, No = 0, Yes = 1, Invalid = -1)
}  // namespace ConfirmObjectStates

class ConfirmObject : public StateMonoBehavior<ConfirmObjectStates::eState> {
  TW_TYPE(ConfirmObject, StateMonoBehavior<ConfirmObjectStates::eState>)
 public:
  using eState = ConfirmObjectStates::eState;
  using eExitCode = ConfirmObjectStates::eExitCode;

  static constexpr float kAnimationSeconds = 0.3f;

  ConfirmObject() = default;
  ConfirmObject(const ConfirmObject&) = default;

  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<ValsetEngine::UI::TWButton> NoButton;
  engine::Ptr<ValsetEngine::UI::TWButton> YesButton;
  engine::Ptr<engine::Text> HeaderText;
  ConfirmInfoObject BeforeInfo;
  ConfirmInfoObject AfterInfo;
  eExitCode ExitCode = eExitCode::Invalid;

  void Initialize(ID::ActorID beforeID, ID::ActorID afterID);
  // Only while waiting for a button.
  void Close(eExitCode code);
  bool IsDone() const { return State() == eState::Done; }

  engine::Routine ExecuteIn();
  engine::Routine ExecuteTop();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace ActorSelect
