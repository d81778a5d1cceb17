#pragma once
// The choice between creating an account and signing in.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_NotSignInStates {
TW_ENUM(eState, Idle, Top, Done)
TW_ENUM(eExitCode, None, SignIn, SignUp)
}

class CloudSyncDialog_NotSignIn : public CloudSyncDialogSequence<CloudSyncDialog_NotSignInStates::eState> {
  TW_TYPE(CloudSyncDialog_NotSignIn, CloudSyncDialogSequence<CloudSyncDialog_NotSignInStates::eState>)
 public:
  using eState = CloudSyncDialog_NotSignInStates::eState;
  using eExitCode = CloudSyncDialog_NotSignInStates::eExitCode;

  engine::Ptr<ValsetEngine::UI::TWButton> SignUpButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SignInButton;
  eExitCode ExitCode = eExitCode::None;

  void ExecuteIdle() {}
  void ExecuteTop() {}
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
