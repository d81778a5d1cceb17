/*
 * Runs a pop-up that posts a text and a picture to the player's social account. The user ID and
 * name in the preferences are the shared record of the connection: restoring, signing in and
 * disconnecting write them, and the choice between Anonymous and Signed reads them. Button
 * handlers check the current state and only request the next one, and the Execute routines do the
 * slow work under the waiting overlay. A post returns to Signed whatever its outcome, and Done
 * reports the closing and destroys the dialog.
 */
#include "cloud/TweetDialog.h"

#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/services/OnlineServices.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserDataFolder.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/WaitingFilter.h"
#include "cloud/ErrorHandler.h"
#include "cloud/OnlineDebugFlags.h"

TW_DEFINE_TYPE(TweetDialog, "TweetDialog") {
  t.Implements<IDialog>();
  TW_FIELD(RemainText);
  TW_FIELD(ConnectButton);
  TW_FIELD(IconImage);
  TW_FIELD(TwitterIDText);
  TW_FIELD(TwitterNameText);
  TW_FIELD(DisconnectButton);
  TW_FIELD(UploadImage);
  TW_FIELD(ManuscriptInputField);
  TW_FIELD(TweetButton);
  TW_FIELD(TweetTestButton);
  TW_FIELD(CloseButton);
  TW_FIELD(LayerMatrix);
  TW_METHOD(ExecuteAuth);
  TW_METHOD(EnterAnonymous);
  TW_METHOD(ExecuteAnonymous);
  TW_METHOD(ExecuteConnecting);
  TW_METHOD(EnterSigned);
  TW_METHOD(ExecuteSigned);
  TW_METHOD(ExecuteTweet);
  TW_METHOD(ExecuteDone);
}

namespace {
constexpr float kSecurityTime = 1.0f;

engine::SocialPostService& Social() { return engine::OnlineServices::Get().SocialPost(); }

// Without an overlay the routine is yielded directly, so the work runs in both cases.
engine::Routine UnderOverlay(engine::Routine routine) {
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(std::move(routine), kSecurityTime);
  else
    co_yield std::move(routine);
}

// The picture as PNG bytes, through the temporary file; empty without one.
std::string PngOf(const engine::Texture* texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {};
  std::string path = TweetDialog::TemporaryFilePath();
  std::error_code ec;
  // The error code selects the overloads that do not throw. Its value is not read: whether there
  // is a picture is judged by SavePng and ReadAll.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!engine::SavePng(*texture, path)) return {};
  auto bytes = engine::FileSystem::ReadAll(path);
  std::filesystem::remove(path, ec);
  return bytes ? *bytes : std::string();
}
}  // namespace

// The copy starts with pointers to the source's controls and shares its texture; OnCloned then
// retargets the pointers. A new control field has to be added both here and there, or a copy will
// lack it or keep driving the template's.
TweetDialog::TweetDialog(const TweetDialog& other)
    : DialogBase(other),
      RemainText(other.RemainText),
      ConnectButton(other.ConnectButton),
      IconImage(other.IconImage),
      TwitterIDText(other.TwitterIDText),
      TwitterNameText(other.TwitterNameText),
      DisconnectButton(other.DisconnectButton),
      UploadImage(other.UploadImage),
      ManuscriptInputField(other.ManuscriptInputField),
      TweetButton(other.TweetButton),
      TweetTestButton(other.TweetTestButton),
      CloseButton(other.CloseButton),
      LayerMatrix(other.LayerMatrix),
      uploadTexture_(other.uploadTexture_) {}

std::string TweetDialog::LastSignedUserID() { return engine::Preferences::GetString(kLastSignedUserIDKey); }
void TweetDialog::LastSignedUserID(const std::string& id) {
  // An empty ID deletes the key, so a disconnected player leaves no entry behind.
  if (id.empty())
    engine::Preferences::DeleteKey(kLastSignedUserIDKey);
  else
    engine::Preferences::SetString(kLastSignedUserIDKey, id);
}
std::string TweetDialog::LastSignedUserName() { return engine::Preferences::GetString(kLastSignedUserNameKey); }
void TweetDialog::LastSignedUserName(const std::string& name) {
  if (name.empty())
    engine::Preferences::DeleteKey(kLastSignedUserNameKey);
  else
    engine::Preferences::SetString(kLastSignedUserNameKey, name);
}

std::string TweetDialog::TemporaryFilePath() {
  return engine::UserDataFolder::TemporaryCachePath().generic_string() + "/upload_image.png";
}

engine::CanvasGroup* TweetDialog::TweetGroup() const {
  // The enum value is the row's index, so a matrix with too few rows gives null instead of being
  // read past its end.
  auto row = static_cast<std::size_t>(eLayer::TweetInfo);
  return row < LayerMatrix.Layers.size() ? LayerMatrix.Layers[row].Group.Get() : nullptr;
}

void TweetDialog::SetTweetInteractable(bool on) {
  if (engine::CanvasGroup* group = TweetGroup()) group->SetInteractable(on);
}

void TweetDialog::Awake() {
  DialogBase::Awake();
  LayerMatrix.Initialize();
  // This reads the matrix rows, so it comes after Initialize. Until ExecuteAuth has its answer,
  // the stored ID decides whether the group responds.
  SetTweetInteractable(!LastSignedUserID().empty());
  if (CloseButton) CloseButton->SetCallback([this] { OnClose(); });
  if (ConnectButton) ConnectButton->SetCallback([this] { OnConnect(); });
  if (DisconnectButton) DisconnectButton->SetCallback([this] { OnDisconnect(); });
  if (TweetButton) TweetButton->SetCallback([this] { OnTweet(); });
  if (TweetTestButton) {
    TweetTestButton->SetCallback([this] { OnTweetTest(); });
    // The button is only hidden here; OnTweetTest checks the flag again for itself.
    if (!OnlineDebugFlags::IsEnableTestPost()) TweetTestButton->gameObject()->SetActive(false);
  }
}

void TweetDialog::Update() { DialogBase::Update(); }

// Closing again while done would run the close callback twice.
void TweetDialog::OnClose() {
  if (State() != eState::Done) GoNext(eState::Done);
}

void TweetDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase::OnCloned(map);
  engine::Retarget(RemainText, map);
  engine::Retarget(ConnectButton, map);
  engine::Retarget(IconImage, map);
  engine::Retarget(TwitterIDText, map);
  engine::Retarget(TwitterNameText, map);
  engine::Retarget(DisconnectButton, map);
  engine::Retarget(UploadImage, map);
  engine::Retarget(ManuscriptInputField, map);
  engine::Retarget(TweetButton, map);
  engine::Retarget(TweetTestButton, map);
  engine::Retarget(CloseButton, map);
  LayerMatrix.Retarget(map);
}

void TweetDialog::OnConnect() {
  // A second press while Connecting is ignored, so it cannot start another sign-in.
  if (State() == eState::Anonymous) GoNext(eState::Connecting);
}

void TweetDialog::OnDisconnect() {
  // Also ignores a press while a post is running, so the account is not dropped halfway through.
  if (State() != eState::Signed) return;
  // Forget the account for good, not just in the view: the next opening
  // must not find it again.
  LastSignedUserID("");
  LastSignedUserName("");
  Social().SignOut();
  GoNext(eState::Anonymous);
}

void TweetDialog::OnTweet() {
  if (State() == eState::Signed) GoNext(eState::Tweet);
}

void TweetDialog::OnTweetTest() {
  if (State() != eState::Signed || !OnlineDebugFlags::IsEnableTestPost()) return;
  // Without a texture PngOf returns an empty string, so the test post carries the text alone.
  uploadTexture_.reset();
  if (ManuscriptInputField) ManuscriptInputField->SetText(kTestText);
  GoNext(eState::Tweet);
}

void TweetDialog::SetTweet(const std::string& text, std::shared_ptr<engine::Texture> texture) {
  if (ManuscriptInputField) ManuscriptInputField->SetText(text);
  uploadTexture_ = std::move(texture);
  if (UploadImage) {
    // The parameter has been moved from by now, so the member is passed on. The texture comes
    // before SetNativeSize, which takes the size from it.
    UploadImage->SetTexture(uploadTexture_);
    UploadImage->SetNativeSize();
  }
}

engine::Routine TweetDialog::Auth() {
  auto task = Social().RestoreSession();
  co_yield task.Wait();
  // Without an answer the stored account stays as it was.
  if (!task.IsSucceeded()) co_return;
  // If the answer's ID is empty, the setter deletes the stored one and ExecuteAuth goes on to
  // Anonymous. The name is blanked for an empty account as well, so no old name is left beside a
  // missing ID.
  LastSignedUserID(task.Result().userId);
  LastSignedUserName(task.Result().IsEmpty() ? std::string() : task.Result().userName);
}

engine::Routine TweetDialog::SignIn() {
  auto task = Social().SignIn();
  co_yield task.Wait();
  // A success with an empty account does not count as signed in. WaitError ends at once in that
  // case, because the task has not failed, and the preferences stay untouched.
  if (!task.IsSucceeded() || task.Result().IsEmpty()) {
    co_yield CloudSync::ErrorHandler::WaitError(task);
    co_return;
  }
  LastSignedUserID(task.Result().userId);
  LastSignedUserName(task.Result().userName);
}

void TweetDialog::ShowAccount() {
  if (TwitterIDText) TwitterIDText->SetText(LastSignedUserID());
  if (TwitterNameText) TwitterNameText->SetText(LastSignedUserName());
}

engine::Routine TweetDialog::ExecuteAuth() {
  // Everything starts transparent, so neither account view shows before the session is known; the
  // Enter method of the next state fades its layers in.
  for (auto& layer : LayerMatrix.Layers)
    if (layer.Group) layer.Group->SetAlpha(0);
  co_yield UnderOverlay(Auth());
  ShowAccount();
  // The stored ID decides, not the outcome of the request: when the session could not be restored
  // for lack of an answer, a player with a stored ID still reaches Signed.
  GoNext(LastSignedUserID().empty() ? eState::Anonymous : eState::Signed);
}

void TweetDialog::EnterAnonymous() {
  LayerMatrix.SwitchActiveFade(eLayerState::Anonymous);
  SetTweetInteractable(false);
}

engine::Routine TweetDialog::ExecuteConnecting() {
  SetTweetInteractable(false);
  co_yield UnderOverlay(SignIn());
  // A sign-in that failed has stored nothing, so an ID that was empty before leads back to
  // Anonymous.
  GoNext(LastSignedUserID().empty() ? eState::Anonymous : eState::Signed);
}

void TweetDialog::EnterSigned() {
  SetTweetInteractable(true);
  LayerMatrix.SwitchActiveFade(eLayerState::Signed);
  ShowAccount();
}

engine::Routine TweetDialog::ExecuteTweet() {
  // The text and the picture are taken before the wait, so what is sent does not depend on later
  // changes to the field.
  std::string text = ManuscriptInputField ? ManuscriptInputField->GetText() : std::string();
  auto task = Social().Post(text, PngOf(uploadTexture_.get()));
  // Made outside the co_yield: a lambda that captures by value inside one is destroyed twice.
  engine::Routine waitPost = engine::Routine::From([task]() -> engine::Routine { co_yield task.Wait(); });
  // The lambda holds its own copy of the task; the local one is still needed to report the error
  // after the overlay wait.
  co_yield UnderOverlay(std::move(waitPost));
  co_yield CloudSync::ErrorHandler::WaitError(task);
  // Also reached after a failure, once the error has been shown. The manuscript is not cleared
  // here, so the player can try again.
  GoNext(eState::Signed);
}

// The dialog closes itself once done.
engine::Routine TweetDialog::ExecuteDone() {
  // The callback runs before Destroy, while the dialog still exists for its listeners.
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}
