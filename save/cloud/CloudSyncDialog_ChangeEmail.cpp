/*
 * Provides the e-mail dialog's type information and the request that sends the address from the
 * input field.
 */
#include "save/cloud/CloudSyncDialog_ChangeEmail.h"

#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ChangeEmail, "CloudSync.CloudSyncDialog_ChangeEmail") {
  ReflectEmailForm(t);
}

engine::ServiceCall CloudSyncDialog_ChangeEmail::Request() {
  return Account().ChangeEmail(TextOf(EmailInputField));
}

}  // namespace CloudSync
