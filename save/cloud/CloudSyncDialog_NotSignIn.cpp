/*
 * Offers sign-up or sign-in: either button plays a sound, stores the choice in ExitCode and ends
 * the sequence in Done.
 */
#include "save/cloud/CloudSyncDialog_NotSignIn.h"

#include "flow/dialog/DialogSounds.h"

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
  Bind(SignUpButton, [this] {
    DialogSounds::Positive();
    // Set before GoNext, so the choice is already in place when Done is reached.
    ExitCode = eExitCode::SignUp;
    GoNext(eState::Done);
  });
  Bind(SignInButton, [this] {
    DialogSounds::Positive();
    ExitCode = eExitCode::SignIn;
    GoNext(eState::Done);
  });
}

void CloudSyncDialog_NotSignIn::OnCloned(const engine::CloneMap& map) {
  CloudSyncDialogSequence::OnCloned(map);
  // Without this the copy's pointers would still name the template's buttons.
  engine::Retarget(SignUpButton, map);
  engine::Retarget(SignInButton, map);
}

}  // namespace CloudSync
