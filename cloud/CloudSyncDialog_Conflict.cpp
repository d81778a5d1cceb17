#include "cloud/CloudSyncDialog_Conflict.h"

#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"
#include "cloud/ErrorHandler.h"
#include "cloud/LocalBackup.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_Conflict, "CloudSync.CloudSyncDialog_Conflict") {
  ReflectAccount(t);
  TW_FIELD(DownloadButton);
  TW_METHOD(ExecuteDownload);
}

// Like the signed-in page, it offers neither sign-out nor deletion.
void CloudSyncDialog_Conflict::Awake() {
  CloudSyncAccountPage::Awake();
  BindGo(DownloadButton, eState::Download);
}

engine::Routine CloudSyncDialog_Conflict::ExecuteDownload() {
  auto task = Account().Download();
  co_yield WaitRequest(task);
  if (task.IsFailed()) co_return;
  bool restored = true;
  try {
    LocalBackup::Restore(task.Result());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("CloudSync: the backup was not restored: ") + e.what());
    restored = false;
  }
  if (!restored) {
    co_yield ErrorHandler::WaitError(engine::ServiceError{engine::ServiceErrorCode::Storage, {}});
    GoNext(eState::Top);
    co_return;
  }
  // The records in memory are those of the replaced files: the restored
  // files are read before anything can write the old records over them.
  if (UserData::IsInitialized()) co_yield UserDataManager::Ins()->Reload();
  ExitCode = eExitCode::Downloaded;
  GoNext(eState::Done);
}

engine::Routine CloudSyncDialog_Conflict::ExecuteDeleteUser() {
  return Finish(Account().DeleteUser(), eExitCode::DeleteUser);
}

void CloudSyncDialog_Conflict::OnCloned(const engine::CloneMap& map) {
  CloudSyncAccountPage::OnCloned(map);
  engine::Retarget(DownloadButton, map);
}

}  // namespace CloudSync
