/*
 * A form page with one email field; on top of CloudSyncFormPage it declares the field, an entry
 * step for Top and the Request that yields the service call.
 */
#pragma once
// Sends the password-reset mail.
#include "engine/ui/InputField.h"
#include "save/cloud/CloudSyncFormPage.h"

namespace CloudSync {

namespace CloudSyncDialog_ForgotPasswordStates {
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ForgotPassword : public CloudSyncFormPage<CloudSyncDialog_ForgotPasswordStates::eState> {
  TW_TYPE(CloudSyncDialog_ForgotPassword, CloudSyncDialogSequence<CloudSyncDialog_ForgotPasswordStates::eState>)
 public:
  using eState = CloudSyncDialog_ForgotPasswordStates::eState;

  engine::Ptr<engine::InputField> EmailInputField;

  void EnterTop();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Hands back the call itself, so waiting for it and handling failure fall to whoever calls this.
  engine::ServiceCall Request() override;
};

}  // namespace CloudSync
