/*
 * Drives the cloud sync dialog through its pages as a player would, against the local account
 * service and a temporary data folder. Each test builds the dialog in code, steps frames until a
 * page waits for input, clicks or types, and then checks the page, its exit code, the sounds and
 * the stored files. An account made directly with the service before the dialog opens decides
 * which page comes first: not signed in, upload or conflict. The dialog destroys itself when it
 * ends, so its page pointers are valid only until then.
 */
#include <gtest/gtest.h>

#include "flow/dialog/DialogManager.h"
#include "flow/dialog/DialogSounds.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "cloud/CloudSyncDialog.h"
#include "cloud/CloudSyncDialog_ChangeEmail.h"
#include "cloud/CloudSyncDialog_ChangePassword.h"
#include "cloud/CloudSyncDialog_Conflict.h"
#include "cloud/CloudSyncDialog_ForgotPassword.h"
#include "cloud/CloudSyncDialog_NotSignIn.h"
#include "cloud/CloudSyncDialog_SignIn.h"
#include "cloud/CloudSyncDialog_SignUp.h"
#include "cloud/CloudSyncDialog_Upload.h"
#include "cloud/CloudSyncDialog_Varification.h"
#include "cloud/LocalBackup.h"
#include "cloud/Utf16.h"
#include "tests/cloud/CloudFixture.h"

namespace {

using namespace CloudSync;
using S = CloudSyncDialog::eState;
using TWButton = ValsetEngine::UI::TWButton;

using tw::test::kEmail;
using tw::test::kPassword;
// Must differ from kPassword, so that a sign-in with each shows which one the account accepts
// after the change.
const char* const kNewPassword = "battery-staple-88";

// Builds the whole dialog in code and records its sounds as text, "+" for positive and "-" for
// negative, so a test can compare both their kind and their order.
class CloudSyncDialogTest : public tw::test::CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    DialogSounds::PlayPositive = [this] { sounds += "+"; };
    DialogSounds::PlayNegative = [this] { sounds += "-"; };
  }
  void TearDown() override {
    // The hooks outlive the fixture and their lambdas hold its this pointer, so they have to be
    // cleared before it goes away.
    DialogSounds::PlayPositive = nullptr;
    DialogSounds::PlayNegative = nullptr;
    // No password may reach the log, whatever the test did.
    for (const auto& e : log->Entries())
      for (const char* secret : {kPassword, kNewPassword, "12345", "123456"})
        EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
    // The base teardown comes last because the check above still reads the log.
    CloudTest::TearDown();
  }

  template <class Page>
  Page* AddPage(engine::GameObject* root, const char* name) {
    auto* go = engine::GameObject::Create(name, root->transform());
    // The group goes on before the page, in the same order as for the busy overlay. Tests read it
    // through the page's Group() to see whether input is blocked.
    go->AddComponent<engine::CanvasGroup>();
    return go->AddComponent<Page>();
  }

  // The dialog as its layout would build it, woken when its object turns on.
  CloudSyncDialog* Open() {
    root = engine::GameObject::Create("CloudSyncDialog");
    // The object stays off until the layers and controls are assigned. Adding the dialog component
    // to an active object would wake it while its layer pointers are still null.
    root->SetActive(false);
    notSignIn = AddPage<CloudSyncDialog_NotSignIn>(root, "NotSignIn");
    notSignIn->SignUpButton = MakeButton("SignUp", notSignIn->gameObject());
    notSignIn->SignInButton = MakeButton("SignIn", notSignIn->gameObject());
    signIn = AddPage<CloudSyncDialog_SignIn>(root, "SignIn");
    signIn->EmailInputField = MakeField("Email", signIn->gameObject());
    signIn->PasswordInputField = MakeField("Password", signIn->gameObject());
    signIn->ConfirmButton = MakeButton("Confirm", signIn->gameObject());
    signIn->ForgotPasswordButton = MakeButton("Forgot", signIn->gameObject());
    signIn->BackButton = MakeButton("Back", signIn->gameObject());
    signUp = AddPage<CloudSyncDialog_SignUp>(root, "SignUp");
    signUp->EmailInputField = MakeField("Email", signUp->gameObject());
    signUp->PasswordInputField = MakeField("Password", signUp->gameObject());
    signUp->ConfirmButton = MakeButton("Confirm", signUp->gameObject());
    signUp->BackButton = MakeButton("Back", signUp->gameObject());
    signUp->AssertionText = MakeText("Assertion", signUp->gameObject());
    verify = AddPage<CloudSyncDialog_Varification>(root, "Varification");
    verify->EmailInputField = MakeField("Email", verify->gameObject());
    verify->ConfirmButton = MakeButton("Confirm", verify->gameObject());
    verify->ResendButton = MakeButton("Resend", verify->gameObject());
    forgot = AddPage<CloudSyncDialog_ForgotPassword>(root, "ForgotPassword");
    forgot->EmailInputField = MakeField("Email", forgot->gameObject());
    forgot->ConfirmButton = MakeButton("Confirm", forgot->gameObject());
    forgot->BackButton = MakeButton("Back", forgot->gameObject());
    upload = AddPage<CloudSyncDialog_Upload>(root, "Upload");
    upload->UploadButton = MakeButton("Upload", upload->gameObject());
    upload->SignOutButton = MakeButton("SignOut", upload->gameObject());
    upload->DeleteUserButton = MakeButton("DeleteUser", upload->gameObject());
    upload->ChangeEmailButton = MakeButton("ChangeEmail", upload->gameObject());
    upload->ChangePasswordButton = MakeButton("ChangePassword", upload->gameObject());
    // This page gets no controls, so the test that reaches it moves it on with GoNext.
    conflict = AddPage<CloudSyncDialog_Conflict>(root, "Conflict");
    changeEmail = AddPage<CloudSyncDialog_ChangeEmail>(root, "ChangeEmail");
    changeEmail->EmailInputField = MakeField("Email", changeEmail->gameObject());
    changeEmail->ConfirmButton = MakeButton("Confirm", changeEmail->gameObject());
    changeEmail->BackButton = MakeButton("Back", changeEmail->gameObject());
    changePassword = AddPage<CloudSyncDialog_ChangePassword>(root, "ChangePassword");
    changePassword->PasswordInputField = MakeField("Password", changePassword->gameObject());
    changePassword->ConfirmButton = MakeButton("Confirm", changePassword->gameObject());
    changePassword->BackButton = MakeButton("Back", changePassword->gameObject());
    dialog = root->AddComponent<CloudSyncDialog>();
    dialog->NotSignInLayer = notSignIn;
    dialog->SignInLayer = signIn;
    dialog->SignUpLayer = signUp;
    dialog->VarificationLayer = verify;
    dialog->ForgotPasswordLayer = forgot;
    dialog->UploadLayer = upload;
    dialog->ConflictLayer = conflict;
    dialog->ChangeEmailLayer = changeEmail;
    dialog->ChangePasswordLayer = changePassword;
    dialog->CloseButton = MakeButton("Close", root);
    dialog->HeaderText = MakeText("Header", root);
    root->SetActive(true);
    // dialog is a raw pointer and says nothing about the object's life. held turns false once the
    // object is destroyed, and tests wait on it to see the dialog gone.
    held = dialog;
    // Returned so that a caller can attach a close handler before the first frame runs.
    return dialog;
  }
  // Steps until the frame shows the state and its page waits for the player.
  template <class Page>
  void ReachPage(S state, Page* page) {
    // Both conditions are needed: the dialog can already be in the new state while the page is not
    // yet at Top, where it takes input.
    StepUntil([&] { return dialog->State() == state && page->State() == Page::eState::Top; });
    // StepUntil gives up quietly after 600 frames, so the result has to be checked again here. A
    // failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(dialog->State(), state);
    ASSERT_EQ(page->State(), Page::eState::Top);
  }
  // Creates a verified account without the dialog and ends signed out. Tests that need a signed-in
  // player sign in again before Open(), because the dialog fetches the account when it starts.
  void SignUpDirectly() {
    auto& account = engine::OnlineServices::Get().Account();
    auto up = account.SignUp(kEmail, kPassword);
    // The local service needs a few frames at most, so a limit of 5 makes a stuck request fail
    // quickly.
    StepUntil([&] { return up.IsDone(); }, 5);
    ASSERT_TRUE(up.IsSucceeded());
    auto mail = account.SendVerificationMail();  // a mail in the local outbox counts as followed
    StepUntil([&] { return mail.IsDone(); }, 5);
    auto out = account.SignOut();
    StepUntil([&] { return out.IsDone(); }, 5);
  }
  std::string Header() const { return dialog->HeaderText->GetText(); }

  std::string sounds;
  engine::GameObject* root = nullptr;
  CloudSyncDialog* dialog = nullptr;
  engine::Ptr<CloudSyncDialog> held;
  CloudSyncDialog_NotSignIn* notSignIn = nullptr;
  CloudSyncDialog_SignIn* signIn = nullptr;
  CloudSyncDialog_SignUp* signUp = nullptr;
  CloudSyncDialog_Varification* verify = nullptr;
  CloudSyncDialog_ForgotPassword* forgot = nullptr;
  CloudSyncDialog_Upload* upload = nullptr;
  CloudSyncDialog_Conflict* conflict = nullptr;
  CloudSyncDialog_ChangeEmail* changeEmail = nullptr;
  CloudSyncDialog_ChangePassword* changePassword = nullptr;
};

TEST(Utf16LengthTest, CountsCodeUnits) {
  struct Case {
    const char* text;
    std::size_t units;
  } cases[] = {
      {"", 0}, {"12345", 5}, {"123456", 6}, {"äbcde", 5}, {"パスワード", 5}, {"ab\xF0\x9F\x98\x80" "cd", 6},
  };
  // "äbcde" takes six bytes in UTF-8 but five units. The four-byte sequence between "ab" and "cd"
  // needs a surrogate pair, so that text has 2 + 2 + 2 = 6. The literal is split because "cd"
  // would otherwise be read as part of the last hex escape.
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST_F(CloudSyncDialogTest, SignUpRefusesAShortPasswordThenCreatesAndVerifiesTheAccount) {
  Open();
  Step();
  EXPECT_EQ(dialog->CurrentLayer(), nullptr) << "no page while the first fetch runs";
  EXPECT_NE(filter->State(), WaitingFilter::eState::Idle) << "the fetch runs under the busy overlay";
  ReachPage(S::Annonymous, notSignIn);
  EXPECT_EQ(Header(), "クラウド同期");

  Click(notSignIn->SignUpButton.Get());
  ReachPage(S::SignUp, signUp);
  EXPECT_EQ(Header(), "アカウント作成");
  Type(signUp->EmailInputField.Get(), kEmail);
  // The dialog remembers the address once editing ends, which is how later pages can show it
  // already filled in.
  EXPECT_EQ(dialog->LastInputEmail(), kEmail);

  // The minimum is six UTF-16 units, not bytes or visible characters. "äbcde" has six bytes and is
  // refused with 5 units, while the last text shows five characters and is accepted with 6.
  struct Case {
    const char* password;
    bool enabled;
  } cases[] = {{"12345", false}, {"äbcde", false}, {"", false}, {"123456", true}, {"ab\xF0\x9F\x98\x80" "cd", true}};
  for (const auto& c : cases) {
    signUp->PasswordInputField->SetText(c.password);
    // The field is set without an end-of-editing event, so one frame has to be enough for the page
    // to check the password and update the text and the button.
    Step();
    EXPECT_EQ(signUp->IsPasswordEnabled(), c.enabled) << c.password;
    EXPECT_EQ(signUp->AssertionText->Enabled(), !c.enabled) << c.password;
    EXPECT_EQ(signUp->ConfirmButton->Interactable(), c.enabled) << c.password;
  }

  // A short password is refused: no request, the page still waits.
  signUp->PasswordInputField->SetText("12345");
  Step();
  sounds.clear();
  Click(signUp->ConfirmButton.Get());
  signUp->ConfirmButton->SetInteractable(true);  // even a click that slips through
  Click(signUp->ConfirmButton.Get());
  // The page is still at Top although the button was forced on, so the click handler checks the
  // length itself and does not rely on the button being off.
  EXPECT_EQ(signUp->State(), CloudSyncDialog_SignUp::eState::Top);
  EXPECT_EQ(sounds, "");
  // The account file appears with the first account, so its absence shows that no request got
  // through.
  EXPECT_FALSE(data.Exists("Accounts/Accounts.json"));

  signUp->PasswordInputField->SetText(kPassword);
  Step();
  Click(signUp->ConfirmButton.Get());
  EXPECT_EQ(sounds, "+");
  EXPECT_EQ(signUp->PasswordInputField->GetText(), "") << "the password leaves the field with the request";
  ReachPage(S::Varification, verify);
  EXPECT_EQ(signUp->ExitCode, CloudSyncDialog_SignUp::eExitCode::Success);
  EXPECT_TRUE(verify->IsDispCompleteDialog);
  // The address typed on the previous page is carried over, so the player need not enter it again.
  EXPECT_EQ(verify->EmailInputField->GetText(), kEmail);
  std::string store = data.Read("Accounts/Accounts.json");
  EXPECT_NE(store.find(kEmail), std::string::npos);
  EXPECT_EQ(store.find(kPassword), std::string::npos) << "only a hash is stored";

  // The local service treats the mail in its outbox as followed, so confirming finds the address
  // verified and leads on to the upload page.
  Click(verify->ConfirmButton.Get());
  ReachPage(S::Upload, upload);
  EXPECT_TRUE(dialog->Account().signedIn);
  EXPECT_TRUE(dialog->Account().emailVerified);
  // Signing out and deleting exist as page states, but their buttons are hidden here. The deletion
  // test therefore requests its state by script.
  EXPECT_FALSE(upload->SignOutButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(upload->DeleteUserButton->gameObject()->ActiveSelf());
}

TEST_F(CloudSyncDialogTest, SignInThenChangePasswordThroughTheSignInPage) {
  SignUpDirectly();
  auto* manager = DialogManager::Ins();
  auto* noticeObject = engine::GameObject::Create("OkDialog", manager->transform());
  noticeObject->SetActive(false);
  auto* notice = noticeObject->AddComponent<OkDialog>();
  notice->Text = MakeText("Text", noticeObject);
  // The failure message is shown through the manager's OkDialog, which the shared fixture does not
  // build. It has to be in place before the first failed sign-in.
  manager->OkDialog = notice;
  Open();
  ReachPage(S::Annonymous, notSignIn);
  Click(notSignIn->SignInButton.Get());
  ReachPage(S::SignIn, signIn);
  EXPECT_EQ(Header(), "サインイン");

  // A wrong password is not an account.
  Type(signIn->EmailInputField.Get(), kEmail);
  signIn->PasswordInputField->SetText("not-the-password");
  // Invoked directly and not through Click, which would step a frame: the page must already be in
  // Auth when the handler returns.
  signIn->ConfirmButton->onClick.Invoke();
  EXPECT_EQ(signIn->State(), CloudSyncDialog_SignIn::eState::Auth);
  EXPECT_TRUE(signIn->IsProcessing());
  Step();
  signIn->BackButton->onClick.Invoke();  // a tap during the request does nothing
  EXPECT_EQ(signIn->ExitCode, CloudSyncDialog_SignIn::eExitCode::None);
  StepUntil([&] { return notice->IsDisplay(); }, 30);
  ASSERT_TRUE(notice->IsDisplay()) << "the failure is shown";
  EXPECT_EQ(notice->Text->GetText(), "メールアドレスまたはパスワードが違います。");
  Step(2);
  notice->OnPushOk();
  StepUntil([&] { return signIn->State() == CloudSyncDialog_SignIn::eState::Top; }, 90);
  ASSERT_EQ(signIn->State(), CloudSyncDialog_SignIn::eState::Top) << "back to the page to try again";
  // A failed attempt empties the password too, so it has to be entered again below.
  EXPECT_EQ(signIn->PasswordInputField->GetText(), "");
  signIn->PasswordInputField->SetText(kPassword);
  Click(signIn->ConfirmButton.Get());
  ReachPage(S::Upload, upload);
  EXPECT_EQ(signIn->ExitCode, CloudSyncDialog_SignIn::eExitCode::Success);
  EXPECT_EQ(dialog->Account().email, kEmail);

  Click(upload->ChangePasswordButton.Get());
  ReachPage(S::SignIn, signIn);
  // Changing the password asks for a new sign-in first, even though the player is signed in. The
  // dialog keeps the page that was asked for and goes there after success instead of back to
  // Upload.
  EXPECT_EQ(dialog->SignInRequestState(), S::ChangePassword);
  EXPECT_EQ(signIn->PasswordInputField->GetText(), "") << "emptied at every visit";
  EXPECT_EQ(signIn->EmailInputField->GetText(), kEmail);
  signIn->PasswordInputField->SetText(kPassword);
  Click(signIn->ConfirmButton.Get());
  ReachPage(S::ChangePassword, changePassword);
  EXPECT_EQ(Header(), "パスワード変更");
  changePassword->PasswordInputField->SetText(kNewPassword);
  Click(changePassword->ConfirmButton.Get());
  EXPECT_EQ(changePassword->PasswordInputField->GetText(), "");
  ReachPage(S::Upload, upload);

  // The new password is the one that signs in now.
  auto& account = engine::OnlineServices::Get().Account();
  // Signed out first, so that the two attempts below are judged by their passwords alone: the old
  // one must fail and the new one succeed.
  auto out = account.SignOut();
  StepUntil([&] { return out.IsDone(); }, 5);
  auto old = account.SignIn(kEmail, kPassword);
  StepUntil([&] { return old.IsDone(); }, 5);
  EXPECT_EQ(old.Error().code, engine::ServiceErrorCode::WrongCredentials);
  auto fresh = account.SignIn(kEmail, kNewPassword);
  StepUntil([&] { return fresh.IsDone(); }, 5);
  EXPECT_TRUE(fresh.IsSucceeded());
  EXPECT_EQ(data.Read("Accounts/Accounts.json").find(kNewPassword), std::string::npos);
}

// Back leads to the page shown before, not to a fixed parent. After NotSignIn, SignIn,
// ForgotPassword and SignIn, cancelling returns to ForgotPassword.
TEST_F(CloudSyncDialogTest, CancelOnTheSignInPageReturnsToThePageBefore) {
  SignUpDirectly();
  Open();
  ReachPage(S::Annonymous, notSignIn);
  Click(notSignIn->SignInButton.Get());
  ReachPage(S::SignIn, signIn);
  Click(signIn->ForgotPasswordButton.Get());
  ReachPage(S::ForgotPassword, forgot);
  sounds.clear();
  Click(forgot->BackButton.Get());
  EXPECT_EQ(sounds, "+") << "back sounds positive here";
  ReachPage(S::SignIn, signIn);
  sounds.clear();
  Click(signIn->BackButton.Get());
  EXPECT_EQ(sounds, "-");
  ReachPage(S::ForgotPassword, forgot);
}

TEST_F(CloudSyncDialogTest, DeletingTheAccountAsksFirstAndLeadsToTheNotSignedInPage) {
  SignUpDirectly();
  auto& account = engine::OnlineServices::Get().Account();
  // Signing in before Open() makes the first fetch lead straight to the upload page, without
  // passing the sign-in page.
  auto in = account.SignIn(kEmail, kPassword);
  StepUntil([&] { return in.IsDone(); }, 5);
  // The question as the common dialogs' layout would build it.
  auto* manager = DialogManager::Ins();
  auto* questionObject = engine::GameObject::Create("YesNoDialog", manager->transform());
  questionObject->SetActive(false);
  auto* question = questionObject->AddComponent<YesNoDialog>();
  question->Text = MakeText("Text", questionObject);
  // The page asks its question through the manager, so the dialog must be registered before the
  // deletion is requested.
  manager->YesNoDialog = question;

  Open();
  ReachPage(S::Upload, upload);
  // No control leads there; the request is scripted.
  upload->GoNext(CloudSyncDialog_Upload::eState::DeleteUser);
  Step(2);
  ASSERT_TRUE(question->IsDisplay());
  EXPECT_EQ(question->Text->GetText(), "ユーザデータを削除します。\n本当によろしいですか？");
  // The page behind the question is blocked, so no other request can start while the answer is
  // pending.
  EXPECT_FALSE(upload->Group()->Interactable());
  question->OnPushNo();
  StepUntil([&] { return upload->State() == CloudSyncDialog_Upload::eState::Top; }, 60);
  EXPECT_EQ(upload->State(), CloudSyncDialog_Upload::eState::Top) << "no keeps the account";
  EXPECT_TRUE(upload->Group()->Interactable());
  // The answered question needs some frames to close. Waiting until its object is off lets the
  // second request begin from a closed dialog.
  StepUntil([&] { return !questionObject->ActiveSelf(); }, 60);

  upload->GoNext(CloudSyncDialog_Upload::eState::DeleteUser);
  Step(2);
  ASSERT_TRUE(question->IsDisplay());
  question->OnPushOk();
  ReachPage(S::Annonymous, notSignIn);
  EXPECT_EQ(upload->ExitCode, CloudSyncDialog_Upload::eExitCode::DeleteUser);
  auto again = account.SignIn(kEmail, kPassword);
  StepUntil([&] { return again.IsDone(); }, 5);
  // A deleted account gives the same error code as a wrong password, so the code alone does not
  // tell the two apart.
  EXPECT_EQ(again.Error().code, engine::ServiceErrorCode::WrongCredentials) << "the account is gone";
}

TEST_F(CloudSyncDialogTest, AnUploadClosesTheDialogWithNoneAndADifferentBackupShowsTheConflict) {
  SignUpDirectly();
  auto& account = engine::OnlineServices::Get().Account();
  auto in = account.SignIn(kEmail, kPassword);
  StepUntil([&] { return in.IsDone(); }, 5);
  // Written before the dialog opens, so that there is local data to upload. This version, with TP
  // 5, becomes the backup.
  data.Write("Localfiles/ActorData.twp", R"({"ActorData":{"TP":5}})");
  int closed = 0;

  // The handler is attached before any frame runs, so a close cannot be missed. The counter also
  // shows that the event is raised once and not repeated.
  Open()->OnCloseed() += engine::Action([&] { ++closed; });
  ReachPage(S::Upload, upload);
  Click(upload->UploadButton.Get());
  // The page goes with the dialog: read it while it is there.
  StepUntil([&] { return upload->IsDone(); });
  EXPECT_EQ(upload->ExitCode, CloudSyncDialog_Upload::eExitCode::Uploaded);
  // The exit code was read above because the page is destroyed together with the dialog. From here
  // on only held may be used.
  StepUntil([&] { return !held; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(held) << "the dialog removes itself";

  // The local data moves on: the backup no longer matches.
  data.Write("Localfiles/ActorData.twp", R"({"ActorData":{"TP":9}})");
  // Builds a second dialog and points the page members at its new pages. The account is still
  // signed in, so no sign-in page comes first.
  Open();
  // The local file now holds TP 9 and the backup TP 5. That difference brings up the conflict page
  // where the first run showed Upload.
  ReachPage(S::Conflict, conflict);
  EXPECT_EQ(Header(), "注意");
  conflict->GoNext(CloudSyncDialog_Conflict::eState::Download);
  StepUntil([&] { return conflict->IsDone(); });
  EXPECT_EQ(conflict->ExitCode, CloudSyncDialog_Conflict::eExitCode::Downloaded);
  StepUntil([&] { return !held; });
  // Download replaces the local file with the backup, so TP goes from 9 back to 5 and the newer
  // local value is lost.
  EXPECT_EQ(data.Read("Localfiles/ActorData.twp"), R"({"ActorData":{"TP":5}})") << "the backup came back";
}

TEST_F(CloudSyncDialogTest, TheCloseButtonEndsTheDialogFromAnyPage) {
  Open();
  ReachPage(S::Annonymous, notSignIn);
  Click(notSignIn->SignUpButton.Get());
  ReachPage(S::SignUp, signUp);
  sounds.clear();
  // No frame is stepped after this click, so the sound, the Done state and the exit code must be
  // set within the handler. The removal of the object follows over the next frames.
  dialog->CloseButton->onClick.Invoke();
  EXPECT_EQ(sounds, "-");
  EXPECT_EQ(dialog->State(), S::Done);
  EXPECT_EQ(dialog->ExitCode(), 0);
  StepUntil([&] { return !held; }, 60);
  EXPECT_FALSE(held);
}

TEST_F(CloudSyncDialogTest, ABackupPathOutsideTheSaveDataIsRefused) {
  // A path must name something below Localfiles. The folder itself, absolute paths and other
  // folders are refused, and so are "." and ".." segments, even where the result would still lie
  // inside.
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {{"Localfiles/ActorData.twp", true},  {"Localfiles/Map/12.twm", true}, {"Localfiles", false},
               {"Localfiles/../Preferences.json", false}, {"/etc/passwd", false}, {"Accounts/Accounts.json", false},
               {"Localfiles/./a", false}};
  for (const auto& c : cases) EXPECT_EQ(LocalBackup::IsSafePath(c.path), c.safe) << c.path;
  // The acceptable path comes first on purpose. If Restore checked each entry just before writing
  // it, A.twp would exist by the time the second one is refused, so the paths have to be checked
  // before the first write.
  engine::BackupData evil{{{"Localfiles/A.twp", "a"}, {"Localfiles/../Preferences.json", "{}"}}};
  EXPECT_THROW(LocalBackup::Restore(evil), engine::ArgumentException);
  EXPECT_FALSE(data.Exists("Localfiles/A.twp")) << "nothing is written";
}

}  // namespace
