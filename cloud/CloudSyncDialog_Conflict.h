/*
 * Declares the page that adds a download to what CloudSyncAccountPage provides. ExecuteDownload
 * sets Downloaded only after the backup is restored and, if user data is initialized, reloaded; a
 * failed request or restore goes back to Top and leaves ExitCode as it was.
 */
#pragma once
// The local save data and the backup differ: keep one of them.
#include "cloud/CloudSyncAccountPage.h"

namespace CloudSync {

namespace CloudSyncDialog_ConflictStates {
TW_ENUM(eState, Idle, Top, Upload, Download, SignOut, DeleteUser, Done)
TW_ENUM(eExitCode, None, Uploaded, Downloaded, SignOut, DeleteUser, ChangeEmail, ChangePassword)
}

class CloudSyncDialog_Conflict
    : public CloudSyncAccountPage<CloudSyncDialog_ConflictStates::eState, CloudSyncDialog_ConflictStates::eExitCode> {
  TW_TYPE(CloudSyncDialog_Conflict, CloudSyncDialogSequence<CloudSyncDialog_ConflictStates::eState>)
 public:
  using eState = CloudSyncDialog_ConflictStates::eState;
  using eExitCode = CloudSyncDialog_ConflictStates::eExitCode;

  engine::Ptr<ValsetEngine::UI::TWButton> DownloadButton;

  engine::Routine ExecuteDownload();
  engine::Routine ExecuteDeleteUser();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace CloudSync
