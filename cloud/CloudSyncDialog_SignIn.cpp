/*
 * Sends the typed address and password as one sign-in request and ends the page with an exit code.
 * Confirm moves Top to Auth; a failed request returns to Top through WaitRequest, while success,
 * Forgot and Cancel lead to Done.
 */
#include "cloud/CloudSyncDialog_SignIn.h"

#include "flow/dialog/DialogSounds.h"
#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_SignIn, "CloudSync.CloudSyncDialog_SignIn") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(EmailInputField);
  TW_FIELD(PasswordInputField);
  TW_FIELD(ConfirmButton);
  TW_FIELD(ForgotPasswordButton);
  TW_FIELD(BackButton);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterTop);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteAuth);
  TW_METHOD(ExecuteDone);
}

void CloudSyncDialog_SignIn::Awake() {
  CloudSyncDialogSequence::Awake();
  MaskPassword(PasswordInputField);
  if (EmailInputField)
    EmailInputField->onEndEdit.AddListener([this](std::string text) {
      // EnterTop writes the dialog's address into the field, so without this an address typed here
      // would be replaced by an older one after a failed sign-in.
      if (Dialog()) Dialog()->LastInputEmail(std::move(text));
    });
  BindGo(ConfirmButton, eState::Auth);
  BindExit(ForgotPasswordButton, ExitCode, eExitCode::Forgot);
  BindExit(BackButton, ExitCode, eExitCode::Cancel, DialogSounds::Negative);
}

void CloudSyncDialog_SignIn::EnterTop() {
  SetTextOf(PasswordInputField, "");
  SetTextOf(EmailInputField, LastInputEmail());
}

engine::Routine CloudSyncDialog_SignIn::ExecuteAuth() {
  std::string password = TakePassword(PasswordInputField);
  auto task = Account().SignIn(TextOf(EmailInputField), password);
  Wipe(password);
  co_yield WaitRequest(task);
  // WaitRequest has already shown the error and chosen Top; going on would report Success and ask
  // for Done instead.
  if (task.IsFailed()) co_return;
  ExitCode = eExitCode::Success;
  GoNext(eState::Done);
}

void CloudSyncDialog_SignIn::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(EmailInputField, map);
  engine::Retarget(PasswordInputField, map);
  engine::Retarget(ConfirmButton, map);
  engine::Retarget(ForgotPasswordButton, map);
  engine::Retarget(BackButton, map);
}

}  // namespace CloudSync
