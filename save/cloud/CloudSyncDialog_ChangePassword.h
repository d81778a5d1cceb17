/*
 * A page built as a state sequence: Idle, Top and Done do nothing while they run, Top also has an
 * entry step, and Send is a routine, so it can wait. OnCloned overrides the base's clone hook
 * because the three control pointers must follow the copy.
 */
#pragma once
// Changes the account's password.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "save/cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_ChangePasswordStates {
// Sits outside the class because the base template takes eState as an argument before the class
// body could declare it.
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ChangePassword : public CloudSyncDialogSequence<CloudSyncDialog_ChangePasswordStates::eState> {
  TW_TYPE(CloudSyncDialog_ChangePassword, CloudSyncDialogSequence<CloudSyncDialog_ChangePasswordStates::eState>)
 public:
  using eState = CloudSyncDialog_ChangePasswordStates::eState;

  engine::Ptr<engine::InputField> PasswordInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;

  void ExecuteIdle() {}
  void EnterTop();
  void ExecuteTop() {}
  engine::Routine ExecuteSend();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
