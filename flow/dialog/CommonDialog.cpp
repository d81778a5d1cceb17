/*
 * Runs a dialog from activation to hiding, with one routine per state. Enabling the object enters
 * In, which starts the opening effect and moves straight on to Display; there the dialog idles
 * until SetExitCodeClose stores the decision and moves to Out. Out fires the exit event, and Done
 * plays the closing effect, fires the close event and deactivates the object.
 */
#include "flow/dialog/CommonDialog.h"

#include "engine/anim/Tweens.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"

TW_DEFINE_TYPE(CommonDialog, "CommonDialog") {
  t.Implements<IDialog>();
  TW_FIELD(FilterButton);
  TW_FIELD(Containts);
  TW_FIELD(BackImage);
  TW_FIELD(RootAnimator);
  TW_METHOD(Execute_Ready);
  TW_METHOD(Execute_In);
  TW_METHOD(Execute_Display);
  TW_METHOD(Execute_Out);
  TW_METHOD(Execute_Done);
}

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void CommonDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase<eState>::OnCloned(map);
  engine::Retarget(FilterButton, map);
  engine::Retarget(Containts, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(CanvasGroup, map);
}

void CommonDialog::Awake() {
  DialogBase<eState>::Awake();
  CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void CommonDialog::OnEnable() {
  DialogBase<eState>::OnEnable();
  if (_stateMachine) GoNext(eState::In);
}

void CommonDialog::SetExitCodeClose(int exitCode) {
  if (State() != eState::Display) return;
  SetExitCode(exitCode);
  GoNext(eState::Out);
}

engine::Routine CommonDialog::Execute_Ready() { co_yield nullptr; }

engine::Routine CommonDialog::Execute_In() {
  if (RootAnimator) {
    AnimatorExtensions::In(RootAnimator.Get());
  } else if (CanvasGroup) {
    engine::Tweens::Fade(CanvasGroup.Get(), 1.0f, kFadeSeconds);
  }
  // Does not wait for the animation or fade, so a button press already counts while the dialog is
  // still appearing.
  GoNext(eState::Display);
  co_return;
}

engine::Routine CommonDialog::Execute_Display() {
  while (true) co_yield nullptr;
}

engine::Routine CommonDialog::Execute_Out() {
  _onExit.Invoke();
  GoNext(eState::Done);
  co_return;
}

engine::Routine CommonDialog::Execute_Done() {
  if (RootAnimator) {
    co_yield AnimatorExtensions::OutWait(RootAnimator.Get(), false);
  } else {
    if (CanvasGroup) engine::Tweens::Fade(CanvasGroup.Get(), 0.0f, kFadeSeconds);
    // Fade returns at once, so this wait gives it time to finish before the object is hidden.
    co_yield Yield::Wait(kFadeSeconds);
  }
  _onCloseed.Invoke();
  // Comes last: DialogManager reads Done with an active object as still closing.
  gameObject()->SetActive(false);
}
