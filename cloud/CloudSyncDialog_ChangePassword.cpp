/*
 * Masks the password field, empties it in EnterTop and turns its content into one account request.
 */
#include "cloud/CloudSyncDialog_ChangePassword.h"

#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ChangePassword, "CloudSync.CloudSyncDialog_ChangePassword") {
  TW_FIELD(PasswordInputField);
  ReflectForm(t);
}

void CloudSyncDialog_ChangePassword::Awake() {
  CloudSyncFormPage::Awake();
  MaskPassword(PasswordInputField);
}

void CloudSyncDialog_ChangePassword::EnterTop() { SetTextOf(PasswordInputField, ""); }

engine::ServiceCall CloudSyncDialog_ChangePassword::Request() {
  std::string password = TakePassword(PasswordInputField);
  engine::ServiceCall task = Account().ChangePassword(password);
  // The local string is overwritten before the task is handed back, so this function leaves no
  // readable copy of its own behind.
  Wipe(password);
  return task;
}

void CloudSyncDialog_ChangePassword::OnCloned(const engine::CloneMap& map) {
  CloudSyncFormPage::OnCloned(map);
  engine::Retarget(PasswordInputField, map);
}

}  // namespace CloudSync
