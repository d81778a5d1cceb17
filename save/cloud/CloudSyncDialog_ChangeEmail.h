/*
 * Declares a dialog sequence of four states, where the work for a state sits in methods named
 * Enter or Execute plus the state's name.
 */
#pragma once
// Changes the account's e-mail address.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "save/cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_ChangeEmailStates {
// Declared outside the dialog class because the base template needs the enum before that class is
// complete.
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ChangeEmail : public CloudSyncDialogSequence<CloudSyncDialog_ChangeEmailStates::eState> {
  TW_TYPE(CloudSyncDialog_ChangeEmail, CloudSyncDialogSequence<CloudSyncDialog_ChangeEmailStates::eState>)
 public:
  using eState = CloudSyncDialog_ChangeEmailStates::eState;

  engine::Ptr<engine::InputField> EmailInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;

  void ExecuteIdle() {}
  void EnterTop();
  void ExecuteTop() {}
  // Returns a routine, so sending can pause and resume rather than finish in one call.
  engine::Routine ExecuteSend();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
