/*
 * Drives the post dialog built in code, without content or layouts, through connecting, posting,
 * disconnecting and reopening. Open builds the objects and must come before Settle or Row, which
 * work on the dialog opened last. Clicks start a change of state and Settle steps frames until it
 * has arrived. Results are read outside the dialog too: posts as files in the outbox, the
 * connection as preference keys. A second opening within one test shows what was remembered or
 * forgotten between the two.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/LocalSocialPost.h"
#include "engine/storage/Preferences.h"
#include "cloud/OnlineDebugFlags.h"
#include "cloud/TweetDialog.h"
#include "tests/cloud/CloudFixture.h"

namespace {

using TweetState = TweetDialog::eState;

class TweetDialogTest : public tw::test::CloudTest {
 protected:
  void TearDown() override {
    // The flag is static and would carry over into the next test, so it is cleared here, even
    // after a failed assertion.
    OnlineDebugFlags::EnableTestPost = false;
    CloudTest::TearDown();
  }
  // The dialog as its layout would build it; the post part is the TweetInfo row.
  TweetDialog* Open() {
    root = engine::GameObject::Create("TweetDialog");
    // The object stays off until every field is set; otherwise the dialog could start with
    // references that are still null.
    root->SetActive(false);
    dialog = root->AddComponent<TweetDialog>();
    dialog->ConnectButton = MakeButton("Connect", root);
    dialog->DisconnectButton = MakeButton("Disconnect", root);
    dialog->TweetButton = MakeButton("Tweet", root);
    dialog->TweetTestButton = MakeButton("TweetTest", root);
    dialog->CloseButton = MakeButton("Close", root);
    dialog->TwitterIDText = MakeText("ID", root);
    dialog->TwitterNameText = MakeText("Name", root);
    dialog->ManuscriptInputField = MakeField("Manuscript", root);
    // The order must match the values of eLayer, because Row uses them as indices into this list.
    const char* rows[] = {"ImageArea", "Anonymous", "Signed", "TweetInfo"};
    // One line per row and one column per page: the first column shows the Anonymous row, the
    // second the Signed row, and the other two rows are on in both.
    const bool on[4][2] = {{true, true}, {true, false}, {false, true}, {true, true}};
    for (int i = 0; i < 4; ++i) {
      LayerMatrix::Layer layer;
      layer.Group = engine::GameObject::Create(rows[i], root->transform())->AddComponent<engine::CanvasGroup>();
      layer.IsOn = {on[i][0], on[i][1]};
      dialog->LayerMatrix.Layers.push_back(layer);
    }
    root->SetActive(true);
    // Taken anew at each opening, so it always watches the latest dialog.
    held = dialog;
    return dialog;
  }
  // StepUntil gives up quietly at its limit, so the state is compared again and a timeout shows
  // the state reached.
  void Settle(TweetState state) {
    StepUntil([&] { return dialog->State() == state; });
    ASSERT_EQ(dialog->State(), state);
  }
  engine::CanvasGroup* Row(TweetDialog::eLayer row) {
    return dialog->LayerMatrix.Layers[static_cast<int>(row)].Group.Get();
  }
  static std::shared_ptr<engine::Texture> Picture() {
    auto t = std::make_shared<engine::Texture>(4, 2);
    // Red rises with x as 0, 60, 120, 180, which stays within a byte; the other channels are
    // constant.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, {static_cast<std::uint8_t>(x * 60), 10, 200, 255});
    return t;
  }

  engine::GameObject* root = nullptr;
  TweetDialog* dialog = nullptr;
  engine::Ptr<TweetDialog> held;
};

TEST_F(TweetDialogTest, ConnectPostAndDisconnectForgetsTheAccount) {
  Open();
  // A single frame, so the dialog is caught while it is still restoring a connection.
  Step();
  EXPECT_EQ(dialog->State(), TweetState::Auth);
  EXPECT_EQ(Row(TweetDialog::eLayer::Anonymous)->Alpha(), 0.0f) << "every row hidden while the restore runs";
  Settle(TweetState::Anonymous);
  EXPECT_FALSE(dialog->TweetGroup()->Interactable());
  EXPECT_FALSE(dialog->TweetTestButton->gameObject()->ActiveSelf()) << "the test post is a debug tool";

  // Disconnect and post do nothing outside Signed.
  Click(dialog->DisconnectButton.Get());
  // The group is not interactable here and the state must not move, whichever of the two is
  // clicked.
  Click(dialog->TweetButton.Get());
  EXPECT_EQ(dialog->State(), TweetState::Anonymous);

  Click(dialog->ConnectButton.Get());
  Settle(TweetState::Signed);
  EXPECT_EQ(TweetDialog::LastSignedUserID(), "local");
  EXPECT_EQ(dialog->TwitterIDText->GetText(), "local");
  EXPECT_EQ(dialog->TwitterNameText->GetText(), "Player");
  EXPECT_TRUE(dialog->TweetGroup()->Interactable());
  // The fade has to end at exactly 1; the check after it reports a fade that 60 frames did not
  // finish.
  StepUntil([&] { return Row(TweetDialog::eLayer::Signed)->Alpha() == 1.0f; }, 60);
  EXPECT_EQ(Row(TweetDialog::eLayer::Signed)->Alpha(), 1.0f) << "the signed rows fade in";

  dialog->SetTweet("Full combo!", Picture());
  Click(dialog->TweetButton.Get());
  EXPECT_EQ(dialog->State(), TweetState::Tweet);
  // Clicked while the post is still under way, the moment when a second request could get in
  // between.
  Click(dialog->ConnectButton.Get());
  EXPECT_EQ(dialog->State(), TweetState::Tweet) << "connect acts only in Anonymous";
  Settle(TweetState::Signed);
  EXPECT_EQ(data.Read("Outbox/Posts/0001.txt"), "Full combo!");
  std::string png = data.Read("Outbox/Posts/0001.png");
  // Eight bytes is the length of the PNG signature; the check also keeps substr from throwing on
  // an empty file.
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_FALSE(std::filesystem::exists(TweetDialog::TemporaryFilePath())) << "the scratch picture is removed";

  Click(dialog->DisconnectButton.Get());
  EXPECT_EQ(dialog->State(), TweetState::Anonymous);
  EXPECT_EQ(TweetDialog::LastSignedUserID(), "");
  EXPECT_FALSE(engine::Preferences::HasKey(TweetDialog::kLastSignedUserNameKey));
  // The dialog's own keys are gone at once, while the provider's sign-out is given two frames.
  Step(2);
  EXPECT_FALSE(engine::Preferences::HasKey(engine::LocalSocialPost::kUserIdKey)) << "the provider forgets it too";

  // The next opening starts not connected.
  Click(dialog->CloseButton.Get());
  StepUntil([&] { return !held; }, 10);
  EXPECT_FALSE(held);
  // This replaces root, dialog and held; the earlier dialog is destroyed by now.
  Open();
  Settle(TweetState::Anonymous);
  EXPECT_EQ(dialog->TwitterIDText->GetText(), "");
}

TEST_F(TweetDialogTest, AStoredConnectionOpensSignedAndTheTestPostNeedsTheDebugFlag) {
  // Signing in at the provider, without a dialog, leaves a stored connection, so the opening goes
  // on to Signed with no click on connect.
  auto signIn = engine::OnlineServices::Get().SocialPost().SignIn();
  StepUntil([&] { return signIn.IsDone(); }, 5);
  Open();
  Settle(TweetState::Signed);
  EXPECT_EQ(dialog->TwitterIDText->GetText(), "local");

  // The button is hidden without the flag, so its event is raised directly to show that the
  // handler refuses as well.
  dialog->TweetTestButton->onClick.Invoke();
  Step();
  EXPECT_EQ(dialog->State(), TweetState::Signed) << "no test post in the delivered game";
  Click(dialog->CloseButton.Get());
  StepUntil([&] { return !held; }, 10);

  // Set before the opening, so the dialog already comes up with the button shown.
  OnlineDebugFlags::EnableTestPost = true;
  Open();
  Settle(TweetState::Signed);
  EXPECT_TRUE(dialog->TweetTestButton->gameObject()->ActiveSelf());
  // A draft and a picture are put in first, so the checks below show that the test post replaces
  // the one and drops the other.
  dialog->SetTweet("draft", Picture());
  Click(dialog->TweetTestButton.Get());
  EXPECT_EQ(dialog->ManuscriptInputField->GetText(), "てすと");
  EXPECT_EQ(dialog->UploadTexture(), nullptr) << "the test post carries no picture";
  Settle(TweetState::Signed);
  EXPECT_EQ(data.Read("Outbox/Posts/0001.txt"), "てすと");
  EXPECT_FALSE(data.Exists("Outbox/Posts/0001.png"));
  EXPECT_EQ(dialog->ExitCode(), -1);
}

}  // namespace
