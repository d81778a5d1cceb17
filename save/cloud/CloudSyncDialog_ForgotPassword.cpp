#include "save/cloud/CloudSyncDialog_ForgotPassword.h"

#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ForgotPassword, "CloudSync.CloudSyncDialog_ForgotPassword") {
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

engine::ServiceCall CloudSyncDialog_ForgotPassword::Request() {
  return Account().SendPasswordResetMail(TextOf(EmailInputField));
}

}  // namespace CloudSync
