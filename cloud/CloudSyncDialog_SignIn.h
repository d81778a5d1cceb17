/*
 * Declares the sign-in page: Top waits for a button, Auth runs the request, and Done ends the
 * page. The address is shared with the sign-up page through the dialog, whereas the password stays
 * in its field until ExecuteAuth takes it.
 */
#pragma once
// Sign-in with e-mail and password.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_SignInStates {
TW_ENUM(eState, Idle, Top, Auth, Done)
TW_ENUM(eExitCode, None, Success, Forgot, Cancel)
}

class CloudSyncDialog_SignIn : public CloudSyncDialogSequence<CloudSyncDialog_SignInStates::eState> {
  TW_TYPE(CloudSyncDialog_SignIn, CloudSyncDialogSequence<CloudSyncDialog_SignInStates::eState>)
 public:
  using eState = CloudSyncDialog_SignInStates::eState;
  using eExitCode = CloudSyncDialog_SignInStates::eExitCode;

  engine::Ptr<engine::InputField> EmailInputField;
  engine::Ptr<engine::InputField> PasswordInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ForgotPasswordButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  // Written before each move to Done, so it tells how the page ended once IsDone holds.
  eExitCode ExitCode = eExitCode::None;

  void ExecuteIdle() {}
  void EnterTop();
  void ExecuteTop() {}
  engine::Routine ExecuteAuth();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
