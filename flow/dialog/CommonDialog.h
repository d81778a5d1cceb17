#pragma once
// The small state machine the OK, Yes-No and ordeal dialogs share: in (an
// animation or a fade), wait for a button, out, done.
#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/dialog/DialogBase.h"
#include "framework/ui/TWButton.h"

namespace CommonDialogStates {
TW_ENUM(eState, Ready, In, Display, Out, Done)
}

class CommonDialog : public DialogBase<CommonDialogStates::eState> {
  TW_TYPE(CommonDialog, DialogBase<CommonDialogStates::eState>)
 public:
  using eState = CommonDialogStates::eState;

  engine::Ptr<ValsetEngine::UI::TWButton> FilterButton;
  engine::Ptr<engine::RectTransform> Containts;
  engine::Ptr<engine::Image> BackImage;
  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;

  bool IsDone() const override { return State() == eState::Done; }
  bool IsDisplay() const { return State() != eState::Ready && State() != eState::Done; }
  // Only while displayed: the decision, then out. A second press is ignored.
  void SetExitCodeClose(int exitCode);

  virtual engine::Routine Execute_Ready();
  virtual engine::Routine Execute_In();
  virtual engine::Routine Execute_Display();
  virtual engine::Routine Execute_Out();
  virtual engine::Routine Execute_Done();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // Each activation opens the dialog.
  void OnEnable() override;
};
