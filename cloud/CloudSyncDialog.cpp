/*
 * Runs the cloud sync dialog as a state machine: a page state shows its page, waits until it is
 * done and picks the next state, often from the page's exit code. Fetch reads the account and
 * leaves the state that fits it in fetchResultState_; the fetching routines then go there. A flow
 * that needs a sign-in first leaves its target in signInRequestState_, which ExecuteSignIn reads
 * on success. The Done state plays the exit animation, fires the close callback and destroys the
 * dialog's object.
 */
#include "cloud/CloudSyncDialog.h"

#include "engine/services/OnlineServices.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/DialogSounds.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "cloud/CloudSyncDialog_ChangeEmail.h"
#include "cloud/CloudSyncDialog_ChangePassword.h"
#include "cloud/CloudSyncDialog_Conflict.h"
#include "cloud/CloudSyncDialog_ForgotPassword.h"
#include "cloud/CloudSyncDialog_NotSignIn.h"
#include "cloud/CloudSyncDialog_SignIn.h"
#include "cloud/CloudSyncDialog_SignUp.h"
#include "cloud/CloudSyncDialog_Upload.h"
#include "cloud/CloudSyncDialog_Varification.h"
#include "cloud/ErrorHandler.h"
#include "cloud/LocalBackup.h"

namespace CloudSync {

TW_DEFINE_TYPE(CloudSyncDialog, "CloudSync.CloudSyncDialog") {
  t.Implements<IDialog>();
  TW_FIELD(RootAnimator);
  TW_FIELD(NotSignInLayer);
  TW_FIELD(SignInLayer);
  TW_FIELD(SignUpLayer);
  TW_FIELD(VarificationLayer);
  TW_FIELD(ForgotPasswordLayer);
  TW_FIELD(UploadLayer);
  TW_FIELD(ConflictLayer);
  TW_FIELD(ChangeEmailLayer);
  TW_FIELD(ChangePasswordLayer);
  TW_FIELD(CloseButton);
  TW_FIELD(HeaderText);
  TW_FIELD(ContentsFilter);
  TW_FIELD(LayerMatrix);
  TW_METHOD(ExecuteFetch);
  TW_METHOD(ExecuteAnnonymous);
  TW_METHOD(ExecuteSignIn);
  TW_METHOD(ExecuteSignUp);
  TW_METHOD(ExecuteVarification);
  TW_METHOD(ExecuteForgotPassword);
  TW_METHOD(ExecuteUpload);
  TW_METHOD(ExecuteConflict);
  TW_METHOD(ExecuteChangeEmail);
  TW_METHOD(ExecuteChangePassword);
  TW_METHOD(ExecuteDone);
}

namespace {
constexpr const char* kCloudSyncTitle = "クラウド同期";
constexpr const char* kSignInTitle = "サインイン";
constexpr const char* kSignUpTitle = "アカウント作成";
constexpr const char* kCautionTitle = "注意";
constexpr const char* kChangeEmailTitle = "メールアドレス変更";
constexpr const char* kChangePasswordTitle = "パスワード変更";

// Runs a routine under the scene's busy overlay, or plainly when the scene has none.
engine::Routine UnderOverlay(engine::Routine routine) {
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(std::move(routine), CloudSyncDialog::kFetchSecurityTime);
  else
    co_yield std::move(routine);
}
}  // namespace

// Copies the wiring only: the current page, the two remembered states and the account are left
// out. The copied references still point at the source's controls until OnCloned retargets them,
// so a new control must be added both here and there.
CloudSyncDialog::CloudSyncDialog(const CloudSyncDialog& other)
    : DialogBase(other),
      RootAnimator(other.RootAnimator),
      NotSignInLayer(other.NotSignInLayer),
      SignInLayer(other.SignInLayer),
      SignUpLayer(other.SignUpLayer),
      VarificationLayer(other.VarificationLayer),
      ForgotPasswordLayer(other.ForgotPasswordLayer),
      UploadLayer(other.UploadLayer),
      ConflictLayer(other.ConflictLayer),
      ChangeEmailLayer(other.ChangeEmailLayer),
      ChangePasswordLayer(other.ChangePasswordLayer),
      CloseButton(other.CloseButton),
      HeaderText(other.HeaderText),
      ContentsFilter(other.ContentsFilter),
      LayerMatrix(other.LayerMatrix) {}

void CloudSyncDialog::Awake() {
  DialogBase::Awake();
  // Gives IsProcessing a page to ask before the first state has run.
  currentLayer_ = NotSignInLayer.Get();
  ICloudSyncDialogLayer* pages[] = {NotSignInLayer.Get(),      SignInLayer.Get(), SignUpLayer.Get(),
                                    VarificationLayer.Get(),   ForgotPasswordLayer.Get(), UploadLayer.Get(),
                                    ConflictLayer.Get(),       ChangeEmailLayer.Get(), ChangePasswordLayer.Get()};
  // A page that is not wired is skipped here; its own state later passes it through NotNull.
  for (ICloudSyncDialogLayer* page : pages)
    if (page) page->Initialize(this);
  LayerMatrix.Initialize();
  if (CloseButton) CloseButton->SetCallback([this] { OnClose(); });
}

void CloudSyncDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(NotSignInLayer, map);
  engine::Retarget(SignInLayer, map);
  engine::Retarget(SignUpLayer, map);
  engine::Retarget(VarificationLayer, map);
  engine::Retarget(ForgotPasswordLayer, map);
  engine::Retarget(UploadLayer, map);
  engine::Retarget(ConflictLayer, map);
  engine::Retarget(ChangeEmailLayer, map);
  engine::Retarget(ChangePasswordLayer, map);
  engine::Retarget(CloseButton, map);
  engine::Retarget(HeaderText, map);
  engine::Retarget(ContentsFilter, map);
  LayerMatrix.Retarget(map);
}

// No current page counts as busy, which covers the request in ExecuteFetch. During FetchThenResult
// the last page is still current, so its answer is given.
bool CloudSyncDialog::IsProcessing() const { return currentLayer_ ? currentLayer_->IsProcessing() : true; }

// The early return also keeps an UpdateBackupData exit code from being replaced by None once the
// dialog is in Done.
void CloudSyncDialog::OnClose() {
  // Closing already: a second close would run the exit and the close callback twice.
  if (State() == eState::Done) return;
  DialogSounds::Negative();
  SetExitCode(static_cast<int>(eExitCode::None));
  GoNext(eState::Done);
}

// Only records where to go; the caller does the GoNext after the wait. The tests run from the most
// basic need upwards: signed in, e-mail verified, backup equal to the local data. A verified
// account without a backup goes to Upload, and one whose backup digest differs from the local one
// goes to Conflict.
engine::Routine CloudSyncDialog::Fetch() {
  auto task = engine::OnlineServices::Get().Account().FetchState();
  co_yield task.Wait();
  if (task.IsFailed()) {
    // Nothing is known of the account: show why and close.
    co_yield ErrorHandler::WaitError(task);
    fetchResultState_ = eState::Done;
    co_return;
  }
  account_ = task.Result();
  if (!account_.signedIn) {
    fetchResultState_ = eState::Annonymous;
  } else if (!account_.emailVerified) {
    fetchResultState_ = eState::Varification;
  } else if (account_.backup.exists && account_.backup.digest != engine::AccountService::Digest(LocalBackup::Collect())) {
    fetchResultState_ = eState::Conflict;
  } else {
    fetchResultState_ = eState::Upload;
  }
}

// The switch runs as a coroutine of its own, so ShowPage can start the page without waiting for
// the animation. ContentsFilter is active from here until the switch calls the unblock action.
void CloudSyncDialog::ChangeLayer(eLayer layer) {
  if (ContentsFilter) ContentsFilter->SetActive(true);
  StartCoroutine(ChangeLayerRoutine(layer));
}

// Runs on the dialog, so it ends with it. The action is named outside the
// co_yield: a callable made inside one may be destroyed twice.
engine::Routine CloudSyncDialog::ChangeLayerRoutine(eLayer layer) {
  engine::Action unblock = [this] {
    if (ContentsFilter) ContentsFilter->SetActive(false);
  };
  co_yield LayerMatrix.WaitSwitchActiveAnimation(layer, std::move(unblock));
}

// Sends the page to Top, so that one left in Done by an earlier visit can run again, then checks
// it once a frame. The page's ExitCode is meant to be read after this has ended.
template <class TPage>
engine::Routine CloudSyncDialog::ShowPage(const char* title, TPage* page, eLayer layer) {
  if (HeaderText) HeaderText->SetText(title);
  currentLayer_ = page;
  ChangeLayer(layer);
  page->GoNext(TPage::eState::Top);
  while (!page->IsDone()) co_yield nullptr;
}

// The next state is where a successful sign-in leads. Done means no particular target:
// ExecuteSignIn then fetches the account again and follows the result.
void CloudSyncDialog::SignInThen(eState next) {
  signInRequestState_ = next;
  GoNext(eState::SignIn);
}

// The fetch for a dialog already on screen: unlike ExecuteFetch it leaves the title and the
// current page alone and plays no entry animation.
engine::Routine CloudSyncDialog::FetchThenResult() {
  co_yield UnderOverlay(Fetch());
  GoNext(fetchResultState_);
}

std::string LastInputEmailOf(const CloudSyncDialog* dialog) {
  return dialog ? dialog->LastInputEmail() : std::string();
}

// Never ends. It holds a state whose page finished with an exit code that the switch does not
// handle, until something else, such as the close button, changes the state.
engine::Routine CloudSyncDialog::Stay() {
  while (true) co_yield nullptr;
}

engine::Routine CloudSyncDialog::ExecuteFetch() {
  if (HeaderText) HeaderText->SetText(kCloudSyncTitle);
  currentLayer_ = nullptr;
  co_yield UnderOverlay(Fetch());
  // The entry animation starts only when the fetch has ended, and is not waited for.
  if (RootAnimator) AnimatorExtensions::In(RootAnimator.Get());
  GoNext(fetchResultState_);
}

engine::Routine CloudSyncDialog::ExecuteAnnonymous() {
  auto* page = engine::NotNull(NotSignInLayer).Get();
  co_yield ShowPage(kCloudSyncTitle, page, eLayer::NotSignIn);
  using E = CloudSyncDialog_NotSignIn::eExitCode;
  switch (page->ExitCode) {
    // Nothing in particular is wanted after this sign-in, so the fetch decides.
    case E::SignIn: SignInThen(eState::Done); co_return;
    case E::SignUp: GoNext(eState::SignUp); co_return;
    default: co_yield Stay();
  }
}

engine::Routine CloudSyncDialog::ExecuteSignIn() {
  auto* page = engine::NotNull(SignInLayer).Get();
  co_yield ShowPage(kSignInTitle, page, eLayer::SignIn);
  using E = CloudSyncDialog_SignIn::eExitCode;
  switch (page->ExitCode) {
    case E::Success:
      // Done is a marker here and does not close the dialog. With ChangeEmail as the target, for
      // example, the dialog goes straight to that page without a fetch.
      if (signInRequestState_ == eState::Done)
        co_yield FetchThenResult();
      else
        GoNext(signInRequestState_);
      co_return;
    case E::Forgot: GoNext(eState::ForgotPassword); co_return;
    // Returns to the state that asked for the sign-in: Annonymous, Upload, Conflict or
    // ForgotPassword.
    case E::Cancel: GoNext(PrevState()); co_return;
    default: co_yield Stay();
  }
}

engine::Routine CloudSyncDialog::ExecuteSignUp() {
  auto* page = engine::NotNull(SignUpLayer).Get();
  co_yield ShowPage(kSignUpTitle, page, eLayer::SignUp);
  using E = CloudSyncDialog_SignUp::eExitCode;
  switch (page->ExitCode) {
    // A new account goes straight to the verification page, without a fetch.
    case E::Success: GoNext(eState::Varification); co_return;
    case E::Cancel: GoNext(eState::Annonymous); co_return;
    default: co_yield Stay();
  }
}

engine::Routine CloudSyncDialog::ExecuteVarification() {
  auto* page = engine::NotNull(VarificationLayer).Get();
  // Set before ShowPage starts the page. It is false when the last sign-in was requested for a
  // change of e-mail or password.
  page->IsDispCompleteDialog = signInRequestState_ == eState::Done;
  co_yield ShowPage(kSignUpTitle, page, eLayer::Varification);
  // The page's exit code is not read: the fetch decides, so an address that is still unverified
  // leads back to this state.
  co_yield FetchThenResult();
}

engine::Routine CloudSyncDialog::ExecuteForgotPassword() {
  auto* page = engine::NotNull(ForgotPasswordLayer).Get();
  co_yield ShowPage(kSignInTitle, page, eLayer::FogotPassword);
  // Replaces an earlier target, so a pending e-mail or password change is dropped and the next
  // sign-in leads to a fetch.
  SignInThen(eState::Done);
}

engine::Routine CloudSyncDialog::ExecuteUpload() {
  auto* page = engine::NotNull(UploadLayer).Get();
  co_yield ShowPage(kCloudSyncTitle, page, eLayer::Upload);
  using E = CloudSyncDialog_Upload::eExitCode;
  switch (page->ExitCode) {
    // Both changes go through a new sign-in first, although the account is signed in already.
    case E::ChangeEmail: SignInThen(eState::ChangeEmail); co_return;
    case E::ChangePassword: SignInThen(eState::ChangePassword); co_return;
    case E::SignOut:
    case E::DeleteUser: GoNext(eState::Annonymous); co_return;
    // An upload from this page closes the dialog, whereas one from the conflict page leads on to
    // this page.
    case E::Uploaded:
      SetExitCode(static_cast<int>(eExitCode::None));
      GoNext(eState::Done);
      co_return;
    default: co_yield Stay();
  }
}

engine::Routine CloudSyncDialog::ExecuteConflict() {
  auto* page = engine::NotNull(ConflictLayer).Get();
  co_yield ShowPage(kCautionTitle, page, eLayer::Conflict);
  using E = CloudSyncDialog_Conflict::eExitCode;
  switch (page->ExitCode) {
    case E::Uploaded: GoNext(eState::Upload); co_return;
    case E::Downloaded:
      // The one place where the dialog sets an exit code other than None. It has to be set before
      // ExecuteDone fires the close callback.
      SetExitCode(static_cast<int>(eExitCode::UpdateBackupData));
      GoNext(eState::Done);
      co_return;
    case E::ChangeEmail: SignInThen(eState::ChangeEmail); co_return;
    case E::ChangePassword: SignInThen(eState::ChangePassword); co_return;
    case E::SignOut:
    case E::DeleteUser: GoNext(eState::Annonymous); co_return;
    default: co_yield Stay();
  }
}

engine::Routine CloudSyncDialog::ExecuteChangeEmail() {
  auto* page = engine::NotNull(ChangeEmailLayer).Get();
  co_yield ShowPage(kChangeEmailTitle, page, eLayer::ChangeEmail);
  // The account is read again after the page, so a new address that is not yet verified leads to
  // Varification.
  co_yield FetchThenResult();
}

engine::Routine CloudSyncDialog::ExecuteChangePassword() {
  auto* page = engine::NotNull(ChangePasswordLayer).Get();
  co_yield ShowPage(kChangePasswordTitle, page, eLayer::ChangePassword);
  co_yield FetchThenResult();
}

// The order matters: the exit animation plays out first, the callback runs while the dialog still
// exists, and the object is destroyed last.
engine::Routine CloudSyncDialog::ExecuteDone() {
  if (RootAnimator) co_yield AnimatorExtensions::OutWait(RootAnimator.Get(), false);
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
}

}  // namespace CloudSync
