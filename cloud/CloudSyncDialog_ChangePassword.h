/*
 * Declares a password form with the states Idle, Top, Send and Done, adding one input field to
 * CloudSyncFormPage.
 */
#pragma once
// Changes the account's password.
#include "engine/ui/InputField.h"
#include "cloud/CloudSyncFormPage.h"

namespace CloudSync {

namespace CloudSyncDialog_ChangePasswordStates {
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ChangePassword : public CloudSyncFormPage<CloudSyncDialog_ChangePasswordStates::eState> {
  TW_TYPE(CloudSyncDialog_ChangePassword, CloudSyncDialogSequence<CloudSyncDialog_ChangePasswordStates::eState>)
 public:
  using eState = CloudSyncDialog_ChangePasswordStates::eState;

  engine::Ptr<engine::InputField> PasswordInputField;

  void EnterTop();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Takes the password out of its field, so a second call without new input would send an empty
  // one.
  engine::ServiceCall Request() override;
  void Awake() override;
};

}  // namespace CloudSync
