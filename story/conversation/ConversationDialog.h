#pragma once
// Conversation.ConversationDialog: plays one conversation script as a pop-up
// over the current scene, remark by remark: the speaker and the typed line,
// the pictures with their animations, the remark's voices and sounds and its
// direction (an inserted illustration). A tap completes the typing or
// advances; Back goes to the nearest earlier remark that is not automatic;
// Skip ends the conversation (asking first when it was never completed);
// automatic remarks advance on their own. The exit code is 0 however it ends.
//
// The common dialog Conversation (3), made by the dialog manager. The world
// map hands it the script with Initialize before it is displayed; the
// conversation checker sets Info and jumps with SetIndex.
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "flow/dialog/DialogBase.h"
#include "masterdata/ids/ConversationID.h"
#include "story/conversation/ConversationPicturePool.h"
#include "story/conversation/DirectionLink.h"

namespace engine {
class Animator;
class SoundPlayer;
}  // namespace engine
namespace ValsetEngine::UI {
class ReferenceSizeFitScaler;
class ScreenSizeFitter;
class TWButton;
}  // namespace ValsetEngine::UI
class YesNoDialog;

namespace Conversation {

class ConversationInfo;
class ConversationTextArea;
class IConvDirection;
class RemarkInfo;

namespace ConversationDialogStates {
TW_ENUM(eState, In, Display, Out, Done)
}

class ConversationDialog : public DialogBase<ConversationDialogStates::eState> {
  TW_TYPE(ConversationDialog, DialogBase<ConversationDialogStates::eState>)
 public:
  using eState = ConversationDialogStates::eState;
  static constexpr const char* kSkipQuestion = "会話イベントをスキップしますか？";
  static constexpr int kPreloadPictures = 3;
  // The pan of a sound times this is its 3D angle in degrees.
  static constexpr float kPanDegrees = 40.0f;

  // Set in the layout.
  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<ValsetEngine::UI::TWButton> ProgressButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  engine::Ptr<ValsetEngine::UI::TWButton> SkipButton;
  engine::Ptr<ValsetEngine::UI::ReferenceSizeFitScaler> ReferenceSizeFitter;
  engine::Ptr<ValsetEngine::UI::ScreenSizeFitter> FilterButtonFitter;
  ConversationPicturePool PicturePool;
  engine::Ptr<ConversationTextArea> TextArea;
  // By ConversationDirectionID: [0] the illustration, [1] the back-layer one.
  std::vector<engine::Ptr<engine::Behaviour>> DirectionBehaviours;

  // The script being played.
  std::shared_ptr<ConversationInfo> Info;
  std::vector<DirectionLink> DirectionLinks;
  int RemarkIndex = -1;
  int BeforeIndex = -1;
  // The slots of the remark shown, in slot order.
  std::vector<engine::Ptr<ConversationPicture>> Pictures;
  // Every sound of the remarks starts on it; a start never stops an earlier one.
  std::shared_ptr<engine::SoundPlayer> Source;
  float CurrentRemarkTime = 0;
  // The direction last chosen; it takes every later remark.
  IConvDirection* CurrentDirection = nullptr;
  engine::Ptr<::YesNoDialog> SkipDialog;

  ID::ConversationID ConversationID() const;
  // The remark at RemarkIndex; none outside the script.
  const Conversation::RemarkInfo* RemarkInfo() const;
  // The nearest remark before RemarkIndex that is not automatic; -1 when none.
  int BackAvailableIndex() const;

  bool IsDone() const override { return State() == eState::Done; }

  void Initialize(std::shared_ptr<ConversationInfo> script);
  void SetIndex(int index, bool isBack);
  void SetInfo(const Conversation::RemarkInfo* remark, bool isSkip);
  void OnNextIndex(bool isPlaySE);
  void Rent(int count);

  void OnTap();
  void OnBack();
  void OnSkip();

  engine::Routine ExecuteIn();
  engine::Routine ExecuteDisplay();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void UpdateBackButton();
  void PlaySounds(const Conversation::RemarkInfo& remark);
  bool IsPlaying() const { return State() == eState::In || State() == eState::Display; }
};

}  // namespace Conversation
