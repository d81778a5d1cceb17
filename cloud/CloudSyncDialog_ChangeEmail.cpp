/*
 * Supplies the address form's request: the text in EmailInputField when Request runs is what goes
 * to Account().ChangeEmail.
 */
#include "cloud/CloudSyncDialog_ChangeEmail.h"

#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ChangeEmail, "CloudSync.CloudSyncDialog_ChangeEmail") {
  ReflectEmailForm(t);
}

engine::ServiceCall CloudSyncDialog_ChangeEmail::Request() {
  return Account().ChangeEmail(TextOf(EmailInputField));
}

}  // namespace CloudSync
