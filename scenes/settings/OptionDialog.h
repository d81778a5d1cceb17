/*
 * Declares the settings dialog as a state machine that serves two callers through interfaces: the
 * header, as a standard dialog, and song select, as a play confirmation. A caller picks the type,
 * waits for the loaded event and later sees IsDone. States decide which page is open, while the
 * layer matrix decides what is shown, and ChangeLayer links the two. The references are optional,
 * as the code tests each one before using it.
 */
#pragma once
// Option.OptionDialog: the settings dialog (CommonDialogID Config). Three tab
// pages (Play, Sound, Other) and two sub-pages (timing calibration,
// navigator voice), changed through a layer matrix. The pages edit the live
// settings record; the dialog writes it every time it closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "flow/dialog/DialogBase.h"
#include "framework/ui/LayerMatrixTemplate.h"
#include "scenes/common/IHeaderConfigDialog.h"
#include "scenes/songselect/IPlayConfirmDialog.h"

namespace engine {
class Animator;
class AnimatorController;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Toggle;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}
class ReferenceSizeScaler;

namespace Option {

class Option_Play;

namespace OptionDialogStates {
// The path is Loading, In, Play, then any moves between the page states, and finally Out and Done.
// No state leads back to Loading or In.
TW_ENUM(eState, Loading = 0, In = 1, Play = 2, Sound = 3, Other = 4, Timing = 5, Navigator = 6, Out = 7, Done = 8)
}

class OptionDialog : public DialogBase<OptionDialogStates::eState>,
                     public IHeaderConfigDialog,
                     public IPlayConfirmDialog {
  TW_TYPE(OptionDialog, DialogBase<OptionDialogStates::eState>)
 public:
  using eState = OptionDialogStates::eState;
  // The enums number the same page differently: Sound is 1 as a category and as a layer state, 2
  // as a layer and 3 as a dialog state. Casting one to another would open the wrong page, so
  // convert by name or by table.
  TW_NESTED_ENUM(eCategory, Play = 0, Sound = 1, Other = 2)
  TW_NESTED_ENUM(eLayer, Category = 0, Play = 1, Sound = 2, Other = 3, Timing = 4, Navigator = 5)
  TW_NESTED_ENUM(eLayerState, Play = 0, Sound = 1, Other = 2, Timing = 3, Navigator = 4)
  TW_NESTED_ENUM(eType, Standard = 0, PlayConfirm = 1)
  TW_NESTED_ENUM(eExitCode, Close = 0, PlayEnter = 1)

  static constexpr float kWaitingSecurity = 1.0f;
  static constexpr float kContentFadeSeconds = 0.5f;
  // Kept below kContentFadeSeconds so that the dialog starts to enter before the fade ends.
  static constexpr float kContentFadeWait = 0.4f;
  static constexpr float kInSeconds = 0.5f;

  OptionDialog() = default;
  // A copy starts without listeners.
  OptionDialog(const OptionDialog& other);

  engine::Ptr<engine::CanvasGroup> RootGroup;
  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<engine::Graphic> ContentsFilter;
  engine::Ptr<engine::Image> FilterObject;
  engine::Ptr<ReferenceSizeScaler> RefSizeScaler;
  // The order matters: positions 0, 1 and 2 open Play, Sound and Other.
  std::vector<engine::Ptr<engine::Toggle>> CategoryToggles;
  // May be left without layers; the dialog then still changes state but switches nothing on
  // screen.
  LayerMatrixTemplate<eLayer, eLayerState> LayerMatrix;
  engine::Ptr<ValsetEngine::UI::TWButton> CloseButton;
  engine::Ptr<Option::Option_Play> OptionPlay;
  std::shared_ptr<engine::AnimatorController> StandardTransitionController;
  std::shared_ptr<engine::AnimatorController> PlayEnterTransitionController;
  std::vector<engine::Ptr<engine::GameObject>> StandardObjects;
  std::vector<engine::Ptr<engine::GameObject>> PlayConfirmObjects;
  engine::Ptr<ValsetEngine::UI::TWButton> PlayConfirmCloseButton;
  engine::Ptr<ValsetEngine::UI::TWButton> PlayConfirmEnterButton;
  // Set it through SetType, since assigning it alone would change the fades and the exit sound but
  // not the visible objects.
  eType Type = eType::Standard;
  // A single callback, run just before the onLoaded_ event; assigning it replaces the earlier one,
  // whereas the event takes several listeners.
  engine::Action OnLoaded_;

  void SetType(eType type);
  void Close(int exitCode);
  void OnClosePushed() { Close(static_cast<int>(eExitCode::Close)); }
  bool IsTransitionable() const;
  // Turns true when Done is entered, the state that also destroys the game object, so the dialog
  // should not be used for long after that.
  bool IsDone() const override { return State() == eState::Done; }
  // Changes only what is shown. To open a page, go to its state, which calls this.
  void ChangeLayer(eLayerState state);
  void SetToggleInteractable(int index);

  // The header's and song select's seams.
  void SetStandardType() override { SetType(eType::Standard); }
  void SetPlayConfirmType() override { SetType(eType::PlayConfirm); }
  engine::Event<>& OnLoaded() override { return onLoaded_; }

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteIn();
  engine::Routine ExecutePlay();
  engine::Routine ExecuteSound();
  engine::Routine ExecuteOther();
  engine::Routine ExecuteTiming();
  engine::Routine ExecuteNavigator();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnCategoryChanged(int index, bool on);
  engine::Routine Preload();

  engine::Event<> onLoaded_;
};

}  // namespace Option
