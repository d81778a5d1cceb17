/*
 * Runs the password change as a sequence of states. The confirm button leads to Send and the back
 * button to Done; Send starts the request, waits for it and goes on to Done when it succeeds.
 */
#include "save/cloud/CloudSyncDialog_ChangePassword.h"

#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_ChangePassword, "CloudSync.CloudSyncDialog_ChangePassword") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(PasswordInputField);
  TW_FIELD(ConfirmButton);
  TW_FIELD(BackButton);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterTop);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteSend);
  TW_METHOD(ExecuteDone);
}

void CloudSyncDialog_ChangePassword::Awake() {
  CloudSyncDialogSequence::Awake();
  MaskPassword(PasswordInputField);
  BindGo(ConfirmButton, eState::Send);
  BindGo(BackButton, eState::Done);
}

// Empties the field on entry, so no earlier input is left in it.
void CloudSyncDialog_ChangePassword::EnterTop() { SetTextOf(PasswordInputField, ""); }

engine::Routine CloudSyncDialog_ChangePassword::ExecuteSend() {
  std::string password = TakePassword(PasswordInputField);
  auto task = Account().ChangePassword(password);
  // Wiped before the first yield; otherwise the text would stay in the coroutine's frame during
  // the whole wait.
  Wipe(password);
  co_yield WaitRequest(task);
  // A failed request ends the routine without moving to Done.
  if (task.IsFailed()) co_return;
  GoNext(eState::Done);
}

void CloudSyncDialog_ChangePassword::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(PasswordInputField, map);
  engine::Retarget(ConfirmButton, map);
  engine::Retarget(BackButton, map);
}

}  // namespace CloudSync
