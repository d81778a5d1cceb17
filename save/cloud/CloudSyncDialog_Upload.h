/*
 * A state sequence whose Idle, Top and Done steps run empty, while uploading, signing out and
 * deleting the user are routines that can wait. Text fields and buttons are held as pointers,
 * which OnCloned has to handle for a copy.
 */
#pragma once
// The signed-in page: upload of the save data as a backup.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "save/cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_UploadStates {
// Each of Upload, SignOut and DeleteUser has both a state and an exit code. ChangeEmail and
// ChangePassword have an exit code only, so the page reports them and does no work for them.
TW_ENUM(eState, Idle, Top, Upload, SignOut, DeleteUser, Done)
TW_ENUM(eExitCode, None, Uploaded, SignOut, DeleteUser, ChangeEmail, ChangePassword)
}

class CloudSyncDialog_Upload : public CloudSyncDialogSequence<CloudSyncDialog_UploadStates::eState> {
  TW_TYPE(CloudSyncDialog_Upload, CloudSyncDialogSequence<CloudSyncDialog_UploadStates::eState>)
 public:
  using eState = CloudSyncDialog_UploadStates::eState;
  using eExitCode = CloudSyncDialog_UploadStates::eExitCode;

  engine::Ptr<engine::Text> EmailText;
  engine::Ptr<engine::Text> TerminalText;
  engine::Ptr<engine::Text> LastUpdateText;
  engine::Ptr<ValsetEngine::UI::TWButton> UploadButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SignOutButton;
  engine::Ptr<ValsetEngine::UI::TWButton> DeleteUserButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangeEmailButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangePasswordButton;
  // Public, so the outcome can be read from outside the page.
  eExitCode ExitCode = eExitCode::None;

  void ExecuteIdle() {}
  void ExecuteTop() {}
  engine::Routine ExecuteUpload();
  engine::Routine ExecuteSignOut();
  engine::Routine ExecuteDeleteUser();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
