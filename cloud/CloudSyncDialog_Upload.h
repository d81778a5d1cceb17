/*
 * Declares the signed-in page on top of CloudSyncAccountPage, adding a text and its own
 * ExecuteDeleteUser, which asks the player first. Unlike the Conflict page, it has no Download
 * state and no Downloaded exit code.
 */
#pragma once
// The signed-in page: upload of the save data as a backup.
#include "cloud/CloudSyncAccountPage.h"

namespace CloudSync {

namespace CloudSyncDialog_UploadStates {
TW_ENUM(eState, Idle, Top, Upload, SignOut, DeleteUser, Done)
TW_ENUM(eExitCode, None, Uploaded, SignOut, DeleteUser, ChangeEmail, ChangePassword)
}

class CloudSyncDialog_Upload
    : public CloudSyncAccountPage<CloudSyncDialog_UploadStates::eState, CloudSyncDialog_UploadStates::eExitCode> {
  TW_TYPE(CloudSyncDialog_Upload, CloudSyncDialogSequence<CloudSyncDialog_UploadStates::eState>)
 public:
  using eState = CloudSyncDialog_UploadStates::eState;
  using eExitCode = CloudSyncDialog_UploadStates::eExitCode;

  engine::Ptr<engine::Text> LastUpdateText;

  engine::Routine ExecuteDeleteUser();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace CloudSync
