#pragma once
// The signed-in pages (upload, and the conflict between the local save data
// and the backup): the account's texts, an upload of the save data, the
// e-mail and password changes, and sign-out and deletion, whose buttons both
// pages hide.
#include "engine/core/TypeInfo.h"
#include "engine/services/ServiceTask.h"
#include "engine/ui/Text.h"
#include "cloud/AccountRequest.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

// The upload of the local save data from this device.
engine::ServiceCall RequestUpload();

template <engine::NamedEnum T, engine::NamedEnum E>
class CloudSyncAccountPage : public CloudSyncDialogSequence<T> {
 public:
  engine::Ptr<engine::Text> EmailText;
  engine::Ptr<engine::Text> TerminalText;
  engine::Ptr<ValsetEngine::UI::TWButton> UploadButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SignOutButton;
  engine::Ptr<ValsetEngine::UI::TWButton> DeleteUserButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangeEmailButton;
  engine::Ptr<ValsetEngine::UI::TWButton> ChangePasswordButton;
  E ExitCode = E::None;

  void ExecuteIdle() {}
  void ExecuteTop() {}
  engine::Routine ExecuteUpload() { return Finish(RequestUpload(), E::Uploaded); }
  engine::Routine ExecuteSignOut() { return Finish(Account().SignOut(), E::SignOut); }
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override {
    CloudSyncDialogSequence<T>::OnCloned(map);
    engine::Retarget(EmailText, map);
    engine::Retarget(TerminalText, map);
    engine::Retarget(UploadButton, map);
    engine::Retarget(SignOutButton, map);
    engine::Retarget(DeleteUserButton, map);
    engine::Retarget(ChangeEmailButton, map);
    engine::Retarget(ChangePasswordButton, map);
  }

  // The page contract, the shared controls and state methods, for a page type's registration.
  template <class C>
  static void ReflectAccount(engine::TypeBuilder<C>& t) {
    t.template Implements<ICloudSyncDialogLayer>();
    t.Field("EmailText", &C::EmailText);
    t.Field("TerminalText", &C::TerminalText);
    t.Field("UploadButton", &C::UploadButton);
    t.Field("SignOutButton", &C::SignOutButton);
    t.Field("DeleteUserButton", &C::DeleteUserButton);
    t.Field("ChangeEmailButton", &C::ChangeEmailButton);
    t.Field("ChangePasswordButton", &C::ChangePasswordButton);
    t.Method("ExecuteIdle", &C::ExecuteIdle);
    t.Method("ExecuteTop", &C::ExecuteTop);
    t.Method("ExecuteUpload", &C::ExecuteUpload);
    t.Method("ExecuteSignOut", &C::ExecuteSignOut);
    t.Method("ExecuteDeleteUser", &C::ExecuteDeleteUser);
    t.Method("ExecuteDone", &C::ExecuteDone);
  }

 protected:
  void Awake() override {
    CloudSyncDialogSequence<T>::Awake();
    this->BindGo(UploadButton, T::Upload);
    this->BindExit(ChangeEmailButton, ExitCode, E::ChangeEmail);
    this->BindExit(ChangePasswordButton, ExitCode, E::ChangePassword);
    if (SignOutButton) SignOutButton->gameObject()->SetActive(false);
    if (DeleteUserButton) DeleteUserButton->gameObject()->SetActive(false);
  }

  // Waits for the request; once it succeeded the page ends with exitCode.
  engine::Routine Finish(engine::ServiceCall task, E exitCode) {
    co_yield this->WaitRequest(task);
    if (task.IsFailed()) co_return;
    ExitCode = exitCode;
    this->GoNext(T::Done);
  }
};

}  // namespace CloudSync
