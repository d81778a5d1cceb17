#pragma once
// Waits until the e-mail address is verified; can send the mail again.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_VarificationStates {
TW_ENUM(eState, Idle, Top, Check, Resending, Done)
}

class CloudSyncDialog_Varification : public CloudSyncDialogSequence<CloudSyncDialog_VarificationStates::eState> {
  TW_TYPE(CloudSyncDialog_Varification, CloudSyncDialogSequence<CloudSyncDialog_VarificationStates::eState>)
 public:
  using eState = CloudSyncDialog_VarificationStates::eState;

  engine::Ptr<engine::InputField> EmailInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ResendButton;
  bool IsDispCompleteDialog = true;

  void ExecuteIdle() {}
  void EnterTop();
  void ExecuteTop() {}
  engine::Routine ExecuteCheck();
  engine::Routine ExecuteResending();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
