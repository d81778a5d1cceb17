/*
 * Supplies the reset form's request: the address in EmailInputField when Request runs is passed to
 * Account().SendPasswordResetMail.
 */
#include "cloud/CloudSyncDialog_ForgotPassword.h"

#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ForgotPassword, "CloudSync.CloudSyncDialog_ForgotPassword") {
  ReflectEmailForm(t);
}

engine::ServiceCall CloudSyncDialog_ForgotPassword::Request() {
  return Account().SendPasswordResetMail(TextOf(EmailInputField));
}

}  // namespace CloudSync
