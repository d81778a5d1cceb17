#include "save/cloud/CloudSyncDialog_ChangeEmail.h"

#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ChangeEmail, "CloudSync.CloudSyncDialog_ChangeEmail") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(EmailInputField);
  TW_FIELD(ConfirmButton);
  TW_FIELD(BackButton);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterTop);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteSend);
  TW_METHOD(ExecuteDone);
}

engine::ServiceCall CloudSyncDialog_ChangeEmail::Request() {
  return Account().ChangeEmail(TextOf(EmailInputField));
}

}  // namespace CloudSync
