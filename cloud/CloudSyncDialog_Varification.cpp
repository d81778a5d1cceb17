/*
 * Runs the page that asks the account service whether the e-mail address is verified. The two
 * buttons move the state machine to Check or Resending, whose routines send one request each. A
 * resend comes back to Top, while a check goes on to Done only when the service answers yes.
 */
#include "cloud/CloudSyncDialog_Varification.h"

#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"
#include "cloud/ErrorHandler.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_Varification, "CloudSync.CloudSyncDialog_Varification") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(EmailInputField);
  TW_FIELD(ConfirmButton);
  TW_FIELD(ResendButton);
  TW_FIELD(IsDispCompleteDialog);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterTop);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteCheck);
  TW_METHOD(ExecuteResending);
  TW_METHOD(ExecuteDone);
}

void CloudSyncDialog_Varification::Awake() {
  CloudSyncDialogSequence::Awake();
  BindGo(ResendButton, eState::Resending);
  BindGo(ConfirmButton, eState::Check);
}

void CloudSyncDialog_Varification::EnterTop() {
  SetTextOf(EmailInputField, LastInputEmail());
}

engine::Routine CloudSyncDialog_Varification::ExecuteCheck() {
  auto task = Account().CheckVerified();
  co_yield WaitRequest(task);
  // A failed check leaves here without a GoNext of its own, so Result() is read only from a task
  // that has not failed.
  if (task.IsFailed()) co_return;
  // Not yet verified: the player follows the mail and confirms again.
  GoNext(task.Result() ? eState::Done : eState::Top);
}

engine::Routine CloudSyncDialog_Varification::ExecuteResending() {
  auto task = Account().SendVerificationMail();
  co_yield task.Wait();
  co_yield ErrorHandler::WaitError(task);
  GoNext(eState::Top);
}

void CloudSyncDialog_Varification::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(EmailInputField, map);
  engine::Retarget(ConfirmButton, map);
  engine::Retarget(ResendButton, map);
}

}  // namespace CloudSync
