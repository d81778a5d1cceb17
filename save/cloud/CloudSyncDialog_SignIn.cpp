/*
 * Signs the player in with an email and a password. Confirm leads from Top to Auth, which waits
 * for the request and ends in Done on success or returns to Top on failure. The other two buttons
 * set ExitCode and go straight to Done. The typed email is kept in the owning dialog, so it
 * outlives a visit to this page.
 */
#include "save/cloud/CloudSyncDialog_SignIn.h"

#include "flow/dialog/DialogSounds.h"
#include "save/cloud/AccountRequest.h"
#include "save/cloud/CloudSyncDialog.h"
#include "save/cloud/ErrorHandler.h"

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
      // EnterTop reads this value back, which is how the email survives a failed attempt.
      if (Dialog()) Dialog()->LastInputEmail(std::move(text));
    });
  Bind(ConfirmButton, [this] {
    DialogSounds::Positive();
    GoNext(eState::Auth);
  });
  Bind(ForgotPasswordButton, [this] {
    DialogSounds::Positive();
    ExitCode = eExitCode::Forgot;
    GoNext(eState::Done);
  });
  Bind(BackButton, [this] {
    DialogSounds::Negative();
    ExitCode = eExitCode::Cancel;
    GoNext(eState::Done);
  });
}

void CloudSyncDialog_SignIn::EnterTop() {
  // The password is emptied on each entry to Top, so a retry means typing it again.
  SetTextOf(PasswordInputField, "");
  SetTextOf(EmailInputField, Dialog() ? Dialog()->LastInputEmail() : std::string());
}

engine::Routine CloudSyncDialog_SignIn::ExecuteAuth() {
  std::string password = TakePassword(PasswordInputField);
  auto task = Account().SignIn(TextOf(EmailInputField), password);
  // Wiped before the first co_yield, so this local string does not keep the password in the
  // coroutine frame while the request is pending.
  Wipe(password);
  co_yield task.Wait();
  if (task.IsFailed()) {
    // The error is waited for first; only then does Top come back. ExitCode is left as it was.
    co_yield ErrorHandler::WaitError(task);
    GoNext(eState::Top);
    co_return;
  }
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
