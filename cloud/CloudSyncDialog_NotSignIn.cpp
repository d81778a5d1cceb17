/*
 * Binds two buttons that end the page at once: each stores its exit code, SignUp or SignIn, and
 * moves to Done. No request runs here, and Bind ignores a press outside Top.
 */
#include "cloud/CloudSyncDialog_NotSignIn.h"


namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_NotSignIn, "CloudSync.CloudSyncDialog_NotSignIn") {
  t.Implements<ICloudSyncDialogLayer>();
  TW_FIELD(SignUpButton);
  TW_FIELD(SignInButton);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteDone);
}

void CloudSyncDialog_NotSignIn::Awake() {
  CloudSyncDialogSequence::Awake();
  BindExit(SignUpButton, ExitCode, eExitCode::SignUp);
  BindExit(SignInButton, ExitCode, eExitCode::SignIn);
}

void CloudSyncDialog_NotSignIn::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  engine::Retarget(SignUpButton, map);
  engine::Retarget(SignInButton, map);
}

}  // namespace CloudSync
