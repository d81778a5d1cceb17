/*
 * Creates the account with two requests in a row: ExecuteAuth signs up, then
 * ExecuteVarificationSend asks for the mail. A failed sign-up returns to Top, but a failed mail
 * still ends the page with Success. IsPasswordEnabled is the single length rule behind the warning
 * text, the Confirm button and its click.
 */
#include "cloud/CloudSyncDialog_SignUp.h"

#include "flow/dialog/DialogSounds.h"
#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"
#include "cloud/ErrorHandler.h"
#include "cloud/Utf16.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_SignUp, "CloudSync.CloudSyncDialog_SignUp") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(EmailInputField);
  TW_FIELD(PasswordInputField);
  TW_FIELD(ConfirmButton);
  TW_FIELD(BackButton);
  TW_FIELD(AssertionText);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterTop);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteAuth);
  TW_METHOD(ExecuteVarificationSend);
  TW_METHOD(ExecuteDone);
}

namespace {
constexpr std::size_t kMinimumPasswordUnits = 6;
}

// Counts UTF-16 units, not bytes or characters: five Latin letters fail and six pass, and so do
// three emoji of two units each. A missing field reads as empty and fails.
bool CloudSyncDialog_SignUp::IsPasswordEnabled() const {
  return Utf16Length(TextOf(PasswordInputField)) >= kMinimumPasswordUnits;
}

void CloudSyncDialog_SignUp::Awake() {
  CloudSyncDialogSequence::Awake();
  MaskPassword(PasswordInputField);
  if (EmailInputField)
    EmailInputField->onEndEdit.AddListener([this](std::string text) {
      if (Dialog()) Dialog()->LastInputEmail(std::move(text));
    });
  auto applyRule = [this] {
    if (AssertionText) AssertionText->SetEnabled(!IsPasswordEnabled());
  };
  applyRule();
  if (PasswordInputField) PasswordInputField->onValueChanged.AddListener([applyRule](std::string) { applyRule(); });
  if (ConfirmButton) ConfirmButton->SetInteractable(!(AssertionText && AssertionText->Enabled()));
  Bind(ConfirmButton, [this] {
    // The rule holds even for a click that arrives before the button is greyed.
    if (!IsPasswordEnabled()) return;
    DialogSounds::Positive();
    GoNext(eState::Auth);
  });
  BindExit(BackButton, ExitCode, eExitCode::Cancel, DialogSounds::Negative);
}

void CloudSyncDialog_SignUp::Update() {
  CloudSyncDialogSequence::Update();
  // Checked on each Update, so the button also follows changes made without a notification, as
  // when TakePassword empties the field.
  if (ConfirmButton) ConfirmButton->SetInteractable(IsPasswordEnabled());
}

void CloudSyncDialog_SignUp::EnterTop() {
  SetTextOf(EmailInputField, LastInputEmail());
  SetTextOf(PasswordInputField, "");
  // The field was cleared through SetTextWithoutNotify, so the warning is set here rather than
  // left to the onValueChanged listener.
  if (AssertionText) AssertionText->SetEnabled(!IsPasswordEnabled());
}

engine::Routine CloudSyncDialog_SignUp::ExecuteAuth() {
  // This empties the field, so after a failed sign-up the player has to type the password again.
  std::string password = TakePassword(PasswordInputField);
  auto task = Account().SignUp(TextOf(EmailInputField), password);
  Wipe(password);
  co_yield WaitRequest(task);
  if (task.IsFailed()) co_return;
  GoNext(eState::VarificationSend);
}

engine::Routine CloudSyncDialog_SignUp::ExecuteVarificationSend() {
  auto task = Account().SendVerificationMail();
  // Waits on the task directly: WaitRequest would send the page back to Top on failure, where the
  // player could only try to sign up again.
  co_yield task.Wait();
  if (task.IsFailed()) {
    // The account exists; the verification page can send the mail again.
    co_yield ErrorHandler::WaitError(task);
  }
  ExitCode = eExitCode::Success;
  GoNext(eState::Done);
}

void CloudSyncDialog_SignUp::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(EmailInputField, map);
  engine::Retarget(PasswordInputField, map);
  engine::Retarget(ConfirmButton, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(AssertionText, map);
}

}  // namespace CloudSync
