/*
 * Declares a form page with the states Idle, Top, Send and Done; the address field comes from
 * CloudSyncEmailFormPage, and this class supplies the account call through Request.
 */
#pragma once
// Changes the account's e-mail address.
#include "cloud/CloudSyncFormPage.h"

namespace CloudSync {

namespace CloudSyncDialog_ChangeEmailStates {
TW_ENUM(eState, Idle, Top, Send, Done)
}

class CloudSyncDialog_ChangeEmail : public CloudSyncEmailFormPage<CloudSyncDialog_ChangeEmailStates::eState> {
  TW_TYPE(CloudSyncDialog_ChangeEmail, CloudSyncDialogSequence<CloudSyncDialog_ChangeEmailStates::eState>)
 public:
  using eState = CloudSyncDialog_ChangeEmailStates::eState;

 protected:
  engine::ServiceCall Request() override;
};

}  // namespace CloudSync
