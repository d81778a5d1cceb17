#pragma once
// The pop-up that posts a text with a picture under the player's social
// account: shows the connected account, connects and disconnects, posts.
#include <memory>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogBase.h"
#include "framework/ui/LayerMatrixTemplate.h"
#include "framework/ui/TWButton.h"

namespace TweetDialogStates {
TW_ENUM(eState, Auth, Anonymous, Connecting, Signed, Tweet, Done)
TW_ENUM(eLayer, ImageArea, Anonymous, Signed, TweetInfo)
TW_ENUM(eLayerState, Anonymous, Signed)
}  // namespace TweetDialogStates

class TweetDialog : public DialogBase<TweetDialogStates::eState> {
  TW_TYPE(TweetDialog, DialogBase<TweetDialogStates::eState>)
 public:
  using eState = TweetDialogStates::eState;
  using eLayer = TweetDialogStates::eLayer;
  using eLayerState = TweetDialogStates::eLayerState;
  static constexpr const char* kLastSignedUserIDKey = "LastSignedUserID";
  static constexpr const char* kLastSignedUserNameKey = "LastSignedUserName";
  static constexpr const char* kTestText = "てすと";

  TweetDialog() = default;
  TweetDialog(const TweetDialog& other);

  engine::Ptr<engine::Text> RemainText;
  engine::Ptr<ValsetEngine::UI::TWButton> ConnectButton;
  engine::Ptr<engine::Image> IconImage;
  engine::Ptr<engine::Text> TwitterIDText;
  engine::Ptr<engine::Text> TwitterNameText;
  engine::Ptr<ValsetEngine::UI::TWButton> DisconnectButton;
  engine::Ptr<engine::RawImage> UploadImage;
  engine::Ptr<engine::InputField> ManuscriptInputField;
  engine::Ptr<ValsetEngine::UI::TWButton> TweetButton;
  engine::Ptr<ValsetEngine::UI::TWButton> TweetTestButton;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  LayerMatrixTemplate<eLayer, eLayerState> LayerMatrix;

  const std::shared_ptr<engine::Texture>& UploadTexture() const { return uploadTexture_; }
  void UploadTexture(std::shared_ptr<engine::Texture> texture) { uploadTexture_ = std::move(texture); }

  // The connected account as the preferences keep it (empty when none).
  static std::string LastSignedUserID();
  static void LastSignedUserID(const std::string& id);
  static std::string LastSignedUserName();
  static void LastSignedUserName(const std::string& name);
  static std::string TemporaryFilePath();

  bool IsDone() const override { return State() == eState::Done; }
  // The TweetInfo row's group; none when the layout has no rows.
  engine::CanvasGroup* TweetGroup() const;

  void SetTweet(const std::string& text, std::shared_ptr<engine::Texture> texture);
  // Restores the connection when the dialog opens.
  engine::Routine Auth();
  // Connects an account.
  engine::Routine SignIn();

  void OnClose();
  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override;
  void OnConnect();
  void OnDisconnect();
  void OnTweet();
  void OnTweetTest();

  engine::Routine ExecuteAuth();
  void EnterAnonymous();
  void ExecuteAnonymous() {}
  engine::Routine ExecuteConnecting();
  void EnterSigned();
  void ExecuteSigned() {}
  engine::Routine ExecuteTweet();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTweetInteractable(bool on);
  void ShowAccount();
  std::shared_ptr<engine::Texture> uploadTexture_;
};
