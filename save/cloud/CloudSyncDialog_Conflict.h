/*
 * A state sequence in which Idle, Top and Done run empty, while upload, download, sign-out and
 * user deletion have a state and a routine each, so those steps can wait. ExitCode is public and
 * carries the outcome out of the page.
 */
#pragma once
// The local save data and the backup differ: keep one of them.
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "save/cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

namespace CloudSyncDialog_ConflictStates {
// ChangeEmail and ChangePassword are exit codes without a matching state, so this page has no step
// for them and can only report them through ExitCode.
TW_ENUM(eState, Idle, Top, Upload, Download, SignOut, DeleteUser, Done)
TW_ENUM(eExitCode, None, Uploaded, Downloaded, SignOut, DeleteUser, ChangeEmail, ChangePassword)
}

class CloudSyncDialog_Conflict : public CloudSyncDialogSequence<CloudSyncDialog_ConflictStates::eState> {
  TW_TYPE(CloudSyncDialog_Conflict, CloudSyncDialogSequence<CloudSyncDialog_ConflictStates::eState>)
 public:
  using eState = CloudSyncDialog_ConflictStates::eState;
  using eExitCode = CloudSyncDialog_ConflictStates::eExitCode;

  engine::Ptr<engine::Text> EmailText;
  engine::Ptr<engine::Text> TerminalText;
  engine::Ptr<ValsetEngine::UI::TWButton> UploadButton;
  engine::Ptr<ValsetEngine::UI::TWButton> DownloadButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SignOutButton;
  engine::Ptr<ValsetEngine::UI::TWButton> DeleteUserButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangeEmailButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangePasswordButton;
  // None stands for no outcome yet, so it must stay distinct from the real results.
  eExitCode ExitCode = eExitCode::None;

  void ExecuteIdle() {}
  void ExecuteTop() {}
  engine::Routine ExecuteUpload();
  engine::Routine ExecuteDownload();
  engine::Routine ExecuteSignOut();
  engine::Routine ExecuteDeleteUser();
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
