/*
 * Registers the page's type and starts the reset-mail request for the address in EmailInputField.
 */
#include "save/cloud/CloudSyncDialog_ForgotPassword.h"

#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ForgotPassword, "CloudSync.CloudSyncDialog_ForgotPassword") {
  ReflectEmailForm(t);
}

engine::ServiceCall CloudSyncDialog_ForgotPassword::Request() {
  // Returns the call without waiting for it.
  return Account().SendPasswordResetMail(TextOf(EmailInputField));
}

}  // namespace CloudSync
