// The two dialogs as the game builds them: the dialog manager of the root
// scene with its templates, the layouts of the built content, touches and
// typing through the event system.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "tests/support/BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "flow/dialog/DialogManager.h"
#include "masterdata/ids/CommonDialogID.h"
#include "cloud/CloudSyncDialog.h"
#include "cloud/CloudSyncDialog_NotSignIn.h"
#include "cloud/CloudSyncDialog_SignIn.h"
#include "cloud/CloudSyncDialog_SignUp.h"
#include "cloud/CloudSyncDialog_Upload.h"
#include "cloud/TweetDialog.h"
#include "tests/cloud/CloudFixture.h"

namespace {

using CloudSync::CloudSyncDialog;
using S = CloudSyncDialog::eState;

using tw::test::kEmail;
using tw::test::kPassword;

// Input goes in through one InputScript as touches, text and keys, so a tap works only on a
// control the event system can reach where the layout puts it. The log checks in TearDown are part
// of each test here: one warning or error on the way fails it.
class DialogsFromContent : public tw::test::CloudTest {
 protected:
  // The order matters. The base set-up comes first because the current asset store is used right
  // after it, and the content is open before the layout is instantiated. A failed assertion ends
  // the set-up and gtest skips the test body.
  void SetUp() override {
    CloudTest::SetUp();
    engine::RenderSystem::Get().SetScreenSize(1920, 1080);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(tw::test::ContentDir()));
    // The dialog manager exactly as the root scene holds it.
    std::ifstream in(tw::test::ContentDir() + "/Scenes/00_Root.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = engine::ParseJson(text.str());
    for (const auto& root : scene.at("roots"))
      if (root.at("name") == "DialogManager") {
        // The layout parser takes text, so the one root is written back to JSON and parsed alone;
        // the other roots of the scene are not built.
        std::string error;
        managerLayout = engine::Layout::Parse(engine::DumpJson(root), error);
        ASSERT_TRUE(managerLayout) << error;
      }
    // A scene without a root of that name leaves the pointer null, and the set-up stops here
    // instead of at the call below.
    ASSERT_TRUE(managerLayout);
    managerLayout->Instantiate();
    // The instance is asked for only after Instantiate, which builds the object that holds it.
    manager = DialogManager::Ins();
    ASSERT_TRUE(manager && manager->FullScreenLayer);
    input = std::make_unique<engine::InputScript>();
  }
  // This also runs after a set-up that stopped early, when input is still null, which reset
  // accepts. The log is read before the base class tears down.
  void TearDown() override {
    input.reset();
    // The password typed by a test must not turn up in a log entry of any level.
    for (const auto& e : log->Entries()) EXPECT_EQ(e.text.find(kPassword), std::string::npos) << e.text;
    // Every reference and asset of the layouts resolved; nothing went wrong on the way.
    for (const std::string& text : log->Texts(engine::LogLevel::Warning)) ADD_FAILURE() << text;
    // ADD_FAILURE does not return, so all the texts are listed and the base tear-down still runs.
    for (const std::string& text : log->Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
    CloudTest::TearDown();
  }

  // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre, also for a rotated
  // control: (100, 50) and (300, 150) give (200, 100). The cast is unchecked, so c must be a
  // control whose transform is a RectTransform.
  static engine::Vector2 Centre(const engine::Component* c) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // A finger down and up on the control, a few frames for the click to land.
  void Tap(const engine::Component* c) {
    // The point is measured once and used for both down and up. A control that is still moving may
    // have left it, which is why a page change needs some frames before the next tap.
    const engine::Vector2 at = Centre(c);
    input->Down(0, at).Wait().Up(0, at).Wait();
    Step(3);
  }
  // Focus the field by a tap and type.
  void Type(const engine::InputField* field, const std::string& text) {
    Tap(field);
    // The text goes to whichever field has the focus, so the tap has to come first. Editing stays
    // open afterwards.
    input->Text(text).Wait();
    Step(2);
  }
  // The same, then the keyboard closes with Return (the end of editing).
  void TypeInto(const engine::InputField* field, const std::string& text) {
    Type(field, text);
    // Return is pressed and let go again, so the key is not still held when the next field is
    // typed into.
    input->Key(engine::KeyCode::Return, true).Wait().Key(engine::KeyCode::Return, false).Wait();
    Step(3);
  }
  // The condition is asked once more after the stepping, so running out of frames is reported with
  // the given words. The assertion leaves only this helper: the test itself goes on after the
  // failure.
  template <class Pred>
  void Await(Pred pred, const char* what, int limit = 600) {
    StepUntil(pred, limit);
    ASSERT_TRUE(pred()) << what;
  }

  std::shared_ptr<engine::Layout> managerLayout;
  // Not owned: the object belongs to the instantiated layout.
  DialogManager* manager = nullptr;
  // Made once the runtime runs.
  std::unique_ptr<engine::InputScript> input;
};

// One dialog goes through its whole life here: Anonymous, Signed, a post, Anonymous again, closed.
// Each part starts from the state the one before it left.
TEST_F(DialogsFromContent, ThePostDialogOpensByItsCommonIDConnectsPostsAndDisconnects) {
  auto* dialog = dynamic_cast<TweetDialog*>(manager->CreateDialog(ID::CommonDialogID::Tweet));
  ASSERT_NE(dialog, nullptr) << "the root scene lists the post dialog under its common ID";
  // The Ptr turns false once the dialog is destroyed, which the raw pointer cannot show. After the
  // close only held may be asked.
  engine::Ptr<TweetDialog> held(dialog);
  EXPECT_EQ(dialog->transform()->Parent(), manager->FullScreenLayer.Get());
  ASSERT_TRUE(dialog->ConnectButton && dialog->TweetButton && dialog->ManuscriptInputField && dialog->UploadImage);
  EXPECT_FALSE(dialog->TweetTestButton->gameObject()->ActiveSelf()) << "the fixed test post is a debug tool";
  Await([&] { return dialog->State() == TweetDialog::eState::Anonymous; }, "not connected at first");
  EXPECT_FALSE(dialog->TweetGroup()->Interactable());
  Step(30);

  Tap(dialog->ConnectButton.Get());
  Await([&] { return dialog->State() == TweetDialog::eState::Signed; }, "connected");
  EXPECT_EQ(dialog->TwitterIDText->GetText(), "local");
  Step(30);

  auto picture = std::make_shared<engine::Texture>(8, 4);
  dialog->SetTweet("Full combo", picture);
  // No Return is sent, so the post button is tapped while the field is still being edited. The
  // typed mark has to land behind the text set by SetTweet.
  Type(dialog->ManuscriptInputField.Get(), "!");
  EXPECT_EQ(dialog->ManuscriptInputField->GetText(), "Full combo!");
  Tap(dialog->TweetButton.Get());
  // Both conditions are needed: the file can be there while the dialog is still in its posting
  // state, where a tap on disconnect would come too early.
  Await([&] { return data.Exists("Outbox/Posts/0001.txt") && dialog->State() == TweetDialog::eState::Signed; },
        "posted");
  EXPECT_EQ(data.Read("Outbox/Posts/0001.txt"), "Full combo!");
  // A PNG file starts with one non-letter byte followed by these three letters, hence the offset
  // of 1.
  EXPECT_EQ(data.Read("Outbox/Posts/0001.png").substr(1, 3), "PNG");

  Tap(dialog->DisconnectButton.Get());
  // No waiting here: disconnecting has to take effect within the few frames of the tap.
  EXPECT_EQ(dialog->State(), TweetDialog::eState::Anonymous);
  EXPECT_FALSE(engine::Preferences::HasKey(TweetDialog::kLastSignedUserIDKey));
  Step(30);

  Tap(dialog->CloseButton.Get());
  Await([&] { return !held; }, "the dialog removes itself", 30);
  EXPECT_TRUE(manager->DialogPopup.empty()) << "and the manager knows it closed";
}

// The copy must work on its own objects only. The test drives the copy from sign-in to upload and
// then looks at the template for traces of it.
TEST_F(DialogsFromContent, ACopyOfTheCloudSyncTemplateSignsInAndUploads) {
  {
    // A verified account that is signed out, as after an earlier session.
    auto& account = engine::OnlineServices::Get().Account();
    // Each request needs frames to finish, and the next one builds on it, so they run strictly one
    // after another.
    auto up = account.SignUp(kEmail, kPassword);
    StepUntil([&] { return up.IsDone(); }, 5);
    auto mail = account.SendVerificationMail();
    StepUntil([&] { return mail.IsDone(); }, 5);
    auto out = account.SignOut();
    StepUntil([&] { return out.IsDone(); }, 5);
    ASSERT_TRUE(out.IsSucceeded());
  }
  // The title keeps the dialog as a template and shows copies of it.
  auto layout = engine::Assets::LoadAsync<engine::Layout>("UI/Dialog/CloudSyncDialog");
  StepUntil([&] { return layout.IsDone(); }, 10);
  ASSERT_EQ(layout.Status(), engine::AssetStatus::Succeeded);
  auto* holder = engine::GameObject::Create("Templates");
  // The holder is switched off before the template is built under it, so the template is never
  // active in the scene and does not start.
  holder->SetActive(false);
  engine::GameObject* original = layout.Result()->Instantiate(holder->transform());
  ASSERT_TRUE(original);
  auto* templateDialog = original->GetComponent<CloudSyncDialog>();
  ASSERT_TRUE(templateDialog);

  // The copy hangs under an active layer and so comes to life, unlike its template.
  engine::GameObject* copy = engine::Instantiate(*original, manager->FullScreenLayer.Get());
  auto* dialog = copy->GetComponent<CloudSyncDialog>();
  ASSERT_TRUE(dialog);
  engine::Ptr<CloudSyncDialog> held(dialog);
  // The copy was not made by the manager, so it is handed over here; the check for an empty popup
  // list at the end depends on it.
  manager->PushDialog(dialog, false);
  // A reference still pointing into the template would make the copy switch pages nobody sees, so
  // each sampled one must lie under the copy.
  for (const engine::Component* own :
       std::initializer_list<const engine::Component*>{dialog->SignInLayer.Get(), dialog->UploadLayer.Get(),
                                                       dialog->CloseButton.Get(), dialog->HeaderText.Get()})
    ASSERT_TRUE(own && own->gameObject()->transform()->IsChildOf(copy->transform())) << "the copy drives its own tree";
  ASSERT_EQ(dialog->LayerMatrix.Layers.size(), 9u);

  auto* notSignIn = dialog->NotSignInLayer.Get();
  auto* signIn = dialog->SignInLayer.Get();
  auto* upload = dialog->UploadLayer.Get();
  Await([&] { return notSignIn->State() == CloudSync::CloudSyncDialog_NotSignIn::eState::Top; },
        "the not-signed-in page after the first fetch");
  EXPECT_EQ(dialog->HeaderText->GetText(), "クラウド同期");
  Step(30);
  EXPECT_FALSE(signIn->gameObject()->ActiveSelf()) << "one page at a time";

  Tap(notSignIn->SignInButton.Get());
  // The dialog and its page keep separate states, and the page is ready for input only when both
  // have arrived.
  Await([&] { return dialog->State() == S::SignIn && signIn->State() == CloudSync::CloudSyncDialog_SignIn::eState::Top; }, "the sign-in page");
  Step(30);
  EXPECT_EQ(dialog->HeaderText->GetText(), "サインイン");
  EXPECT_FALSE(notSignIn->gameObject()->ActiveSelf());
  TypeInto(signIn->EmailInputField.Get(), kEmail);
  // The address is kept by the dialog itself, apart from the field it was typed into.
  EXPECT_EQ(dialog->LastInputEmail(), kEmail);
  TypeInto(signIn->PasswordInputField.Get(), kPassword);
  // The expected mask has one star per byte, so four single-byte characters give ****.
  EXPECT_EQ(signIn->PasswordInputField->textComponent->GetText(), std::string(std::string(kPassword).size(), '*'))
      << "a password shows masked";

  Tap(signIn->ConfirmButton.Get());
  // Checked right after the tap, without waiting for the answer, so the field has to be emptied as
  // the request starts.
  EXPECT_EQ(signIn->PasswordInputField->GetText(), "") << "the password leaves its field for the request";
  Await([&] { return dialog->State() == S::Upload && upload->State() == CloudSync::CloudSyncDialog_Upload::eState::Top; },
        "signed in, the fetch shows the signed-in page");
  Step(30);
  EXPECT_FALSE(upload->SignOutButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(upload->DeleteUserButton->gameObject()->ActiveSelf());

  Tap(upload->UploadButton.Get());
  // From here on dialog and its page pointers refer to destroyed objects; what follows uses only
  // the manager, the account and the template.
  Await([&] { return !held; }, "an upload closes the dialog");
  EXPECT_TRUE(manager->DialogPopup.empty());
  // The service is asked directly, so the result does not rest on what the dialog showed.
  auto state = engine::OnlineServices::Get().Account().FetchState();
  StepUntil([&] { return state.IsDone(); }, 5);
  ASSERT_TRUE(state.IsSucceeded());
  EXPECT_TRUE(state.Result().backup.exists) << "the save data went up as the backup";

  // The template itself never ran: its pages are its own and untouched.
  ASSERT_TRUE(templateDialog->SignInLayer);
  EXPECT_TRUE(templateDialog->SignInLayer->transform()->IsChildOf(original->transform()));
  EXPECT_EQ(templateDialog->SignInLayer->EmailInputField->GetText(), "");
  EXPECT_EQ(templateDialog->LastInputEmail(), "");
}

}  // namespace
