#pragma once
// The cloud-sync account screen: one of nine pages at a time, the next page
// chosen by the exit code of the one that ended, the account state fetched
// between pages.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/services/AccountService.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogBase.h"
#include "framework/ui/LayerMatrixTemplate.h"
#include "framework/ui/TWButton.h"
#include "cloud/ICloudSyncDialogLayer.h"

namespace CloudSync {

class CloudSyncDialog_NotSignIn;
class CloudSyncDialog_SignIn;
class CloudSyncDialog_SignUp;
class CloudSyncDialog_Varification;
class CloudSyncDialog_ForgotPassword;
class CloudSyncDialog_Upload;
class CloudSyncDialog_Conflict;
class CloudSyncDialog_ChangeEmail;
class CloudSyncDialog_ChangePassword;

namespace CloudSyncDialogStates {
TW_ENUM(eState, Fetch, Annonymous, SignIn, SignUp, Varification, ForgotPassword, Upload, Conflict, ChangeEmail,
        ChangePassword, Done)
TW_ENUM(eExitCode, None, UpdateBackupData)
TW_ENUM(eLayer, NotSignIn, SignIn, SignUp, Varification, FogotPassword, Upload, Conflict, ChangeEmail, ChangePassword)
}  // namespace CloudSyncDialogStates

class CloudSyncDialog : public DialogBase<CloudSyncDialogStates::eState> {
  TW_TYPE(CloudSyncDialog, DialogBase<CloudSyncDialogStates::eState>)
 public:
  using eState = CloudSyncDialogStates::eState;
  using eExitCode = CloudSyncDialogStates::eExitCode;
  using eLayer = CloudSyncDialogStates::eLayer;
  static constexpr float kFetchSecurityTime = 1.0f;

  CloudSyncDialog() = default;
  CloudSyncDialog(const CloudSyncDialog& other);

  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<CloudSyncDialog_NotSignIn> NotSignInLayer;
  engine::Ptr<CloudSyncDialog_SignIn> SignInLayer;
  engine::Ptr<CloudSyncDialog_SignUp> SignUpLayer;
  engine::Ptr<CloudSyncDialog_Varification> VarificationLayer;
  engine::Ptr<CloudSyncDialog_ForgotPassword> ForgotPasswordLayer;
  engine::Ptr<CloudSyncDialog_Upload> UploadLayer;
  engine::Ptr<CloudSyncDialog_Conflict> ConflictLayer;
  engine::Ptr<CloudSyncDialog_ChangeEmail> ChangeEmailLayer;
  engine::Ptr<CloudSyncDialog_ChangePassword> ChangePasswordLayer;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  engine::Ptr<engine::Text> HeaderText;
  engine::Ptr<engine::GameObject> ContentsFilter;
  LayerMatrixTemplate<eLayer, eLayer> LayerMatrix;

  const std::string& LastInputEmail() const { return lastInputEmail_; }
  void LastInputEmail(std::string email) { lastInputEmail_ = std::move(email); }
  ICloudSyncDialogLayer* CurrentLayer() const { return currentLayer_; }
  void CurrentLayer(ICloudSyncDialogLayer* layer) { currentLayer_ = layer; }
  eState FetchResultState() const { return fetchResultState_; }
  void FetchResultState(eState state) { fetchResultState_ = state; }
  eState SignInRequestState() const { return signInRequestState_; }
  void SignInRequestState(eState state) { signInRequestState_ = state; }
  // The account state the last fetch brought (none signed in before it).
  const engine::AccountState& Account() const { return account_; }

  bool IsDone() const override { return State() == eState::Done; }
  bool IsProcessing() const;

  // Establishes the account state and the state to show next.
  engine::Routine Fetch();
  void ChangeLayer(eLayer layer);
  void OnClose();
  // A copy made from a template drives its own pages and controls.
  void OnCloned(const engine::CloneMap& map) override;

  engine::Routine ExecuteFetch();
  engine::Routine ExecuteAnnonymous();
  engine::Routine ExecuteSignIn();
  engine::Routine ExecuteSignUp();
  engine::Routine ExecuteVarification();
  engine::Routine ExecuteForgotPassword();
  engine::Routine ExecuteUpload();
  engine::Routine ExecuteConflict();
  engine::Routine ExecuteChangeEmail();
  engine::Routine ExecuteChangePassword();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;

 private:
  // The opening steps every page state shares.
  // Shows the page under its title and waits until it has ended.
  template <class TPage>
  engine::Routine ShowPage(const char* title, TPage* page, eLayer layer);
  // The sign-in page first, then next.
  void SignInThen(eState next);
  engine::Routine FetchThenResult();
  engine::Routine Stay();
  engine::Routine ChangeLayerRoutine(eLayer layer);

  std::string lastInputEmail_;
  ICloudSyncDialogLayer* currentLayer_ = nullptr;
  eState fetchResultState_ = eState::Done;
  eState signInRequestState_ = eState::Done;
  engine::AccountState account_;
};

}  // namespace CloudSync
