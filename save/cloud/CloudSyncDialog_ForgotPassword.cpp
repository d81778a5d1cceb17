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

void CloudSyncDialog_ForgotPassword::Awake() {
  CloudSyncDialogSequence::Awake();
  BindGo(ConfirmButton, eState::Send);
  BindGo(BackButton, eState::Done);
}

void CloudSyncDialog_ForgotPassword::EnterTop() {
  SetTextOf(EmailInputField, Dialog() ? Dialog()->LastInputEmail() : std::string());
}

engine::Routine CloudSyncDialog_ForgotPassword::ExecuteSend() {
  auto task = Account().SendPasswordResetMail(TextOf(EmailInputField));
  co_yield WaitRequest(task);
  if (task.IsFailed()) co_return;
  GoNext(eState::Done);
}

void CloudSyncDialog_ForgotPassword::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(EmailInputField, map);
  engine::Retarget(ConfirmButton, map);
  engine::Retarget(BackButton, map);
}

}  // namespace CloudSync
