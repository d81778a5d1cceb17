#pragma once
// ActorSelect.ActorSelectDialog: the character select. Three pages: the top
// page with the main character, partner and skill owner; a detail page with
// the characters one role can take (and the experience items); a confirm
// page. Only a confirmed choice is saved. Opened by the common header as
// CommonDialogID ActorSelect; it destroys itself once closed.
#include "engine/core/Ptr.h"
#include "flow/dialog/DialogBase.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/select/TopObject.h"
#include "scenes/common/IHeaderActorSelectDialog.h"

namespace engine {
class Animator;
class CanvasScaler;
}  // namespace engine

namespace UserDatas {
class ActorData;
}

namespace ActorSelect {

class ConfirmObject;
class DetailObject;

namespace ActorSelectDialogStates {
TW_ENUM(eState, Loading = 0, In = 1, Top = 2, Detail = 3, Confirm = 4, Out = 5, Done = 6)
}

class ActorSelectDialog : public DialogBase<ActorSelectDialogStates::eState>, public IHeaderActorSelectDialog {
  TW_TYPE(ActorSelectDialog, DialogBase<ActorSelectDialogStates::eState>)
 public:
  using eState = ActorSelectDialogStates::eState;

  static constexpr float TransitionTime = 0.1f;
  static constexpr float kContentFadeSeconds = 0.5f;

  ActorSelectDialog() = default;
  // A copy starts without listeners.
  ActorSelectDialog(const ActorSelectDialog& other);

  engine::Ptr<engine::Animator> RootAnimator;
  TopObjectStates::eExitCode Top_ExitCode = TopObjectStates::eExitCode::Invalid;
  ID::ActorID ChangeActorID = ID::ActorID::Invalid;
  engine::Ptr<ActorSelect::TopObject> TopObject;
  engine::Ptr<ActorSelect::DetailObject> DetailObject;
  engine::Ptr<ActorSelect::ConfirmObject> ConfirmObject;
  engine::Ptr<engine::CanvasScaler> Scaler;

  engine::Event<>& OnLoaded() override { return onLoaded_; }
  bool IsDone() const override { return State() == eState::Done; }
  // The player's character record.
  static UserDatas::ActorData* actor();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteIn();
  engine::Routine ExecuteTop();
  engine::Routine ExecuteDetail();
  engine::Routine ExecuteConfirm();
  engine::Routine ExecuteOut();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The current holder of the role chosen on the top page.
  ID::ActorID HolderOfRole() const;
  engine::Routine LoadPictures();

  engine::Event<> onLoaded_;
  bool isFirst = false;
};

}  // namespace ActorSelect
