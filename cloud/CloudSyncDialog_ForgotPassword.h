/*
 * Declares an address form with the states Idle, Top, Send and Done; the input field comes from
 * CloudSyncEmailFormPage, and Request supplies the call that sends the mail.
 */
#pragma once
// Sends the password-reset mail.
#include "cloud/CloudSyncFormPage.h"

namespace CloudSync {

namespace CloudSyncDialog_ForgotPasswordStates {
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ForgotPassword : public CloudSyncEmailFormPage<CloudSyncDialog_ForgotPasswordStates::eState> {
  TW_TYPE(CloudSyncDialog_ForgotPassword, CloudSyncDialogSequence<CloudSyncDialog_ForgotPasswordStates::eState>)
 public:
  using eState = CloudSyncDialog_ForgotPasswordStates::eState;

 protected:
  engine::ServiceCall Request() override;
};

}  // namespace CloudSync
