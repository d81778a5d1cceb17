#pragma once
// Account creation; the password needs six UTF-16 code units.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_SignUpStates {
TW_ENUM(eState, Idle, Top, Auth, VarificationSend, Done)
TW_ENUM(eExitCode, None, Success, Cancel)
}

class CloudSyncDialog_SignUp : public CloudSyncDialogSequence<CloudSyncDialog_SignUpStates::eState> {
  TW_TYPE(CloudSyncDialog_SignUp, CloudSyncDialogSequence<CloudSyncDialog_SignUpStates::eState>)
 public:
  using eState = CloudSyncDialog_SignUpStates::eState;
  using eExitCode = CloudSyncDialog_SignUpStates::eExitCode;

  engine::Ptr<engine::InputField> EmailInputField;
  engine::Ptr<engine::InputField> PasswordInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  engine::Ptr<engine::Text> AssertionText;
  eExitCode ExitCode = eExitCode::None;
  // Six UTF-16 code units or more.
  bool IsPasswordEnabled() const;

  void ExecuteIdle() {}
  void EnterTop();
  void ExecuteTop() {}
  engine::Routine ExecuteAuth();
  engine::Routine ExecuteVarificationSend();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace CloudSync
