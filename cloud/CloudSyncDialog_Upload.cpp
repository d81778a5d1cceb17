/*
 * Puts a yes/no question before the deletion of the account. ExecuteDeleteUser disables the page's
 * group while the question is open and sends the request only on yes; a no, a missing dialog or a
 * failed request leads back to Top.
 */
#include "cloud/CloudSyncDialog_Upload.h"

#include "flow/dialog/DialogManager.h"
#include "flow/dialog/YesNoDialog.h"
#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialog.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog_Upload, "CloudSync.CloudSyncDialog_Upload") {
  ReflectAccount(t);
  TW_FIELD(LastUpdateText);
}

engine::Routine CloudSyncDialog_Upload::ExecuteDeleteUser() {
  if (Group()) Group()->SetInteractable(false);
  YesNoDialog* question = DialogManager::Add_YesNo("ユーザデータを削除します。\n本当によろしいですか？");
  bool yes = false;
  if (question) {
    engine::Ptr<YesNoDialog> held(question);
    co_yield question->WaitDone();
    // The pointer is tested again after the wait; if it is empty by then, the answer counts as no.
    yes = held && held->IsYes();
  }
  if (Group()) Group()->SetInteractable(true);
  if (!yes) {
    GoNext(eState::Top);
    co_return;
  }
  auto task = Account().DeleteUser();
  co_yield WaitRequest(task);
  if (task.IsFailed()) co_return;
  ExitCode = eExitCode::DeleteUser;
  GoNext(eState::Done);
}

void CloudSyncDialog_Upload::OnCloned(const engine::CloneMap& map) {
  CloudSyncAccountPage::OnCloned(map);
  engine::Retarget(LastUpdateText, map);
}

}  // namespace CloudSync
