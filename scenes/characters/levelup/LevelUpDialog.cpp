/*
 * Runs the level-up announcement as a chain of states: In, Diaplay, Out, Done. Each routine but
 * the idle Diaplay and the final Done moves to the next state itself, and Diaplay waits for Close.
 * Initialize only passes the character and levels to Objects, which fills the view.
 */
#include "scenes/characters/levelup/LevelUpDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_System.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"

namespace LevelUp {

// One Execute method is registered per eState value under the same spelling, Diaplay included.
TW_DEFINE_TYPE(LevelUpDialog, "LevelUp.LevelUpDialog") {
  t.Implements<IDialog>();
  TW_FIELD(CloseButton);
  TW_FIELD(Objects);
  TW_FIELD(RootAnimator);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDiaplay);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

void LevelUpDialog::Awake() {
  DialogBase<eState>::Awake();
  engine::Ptr<LevelUpDialog> self(this);
  if (CloseButton) CloseButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayNegative();
      self->Close();
    });
}

void LevelUpDialog::Start() { DialogBase<eState>::Start(); }

void LevelUpDialog::Update() { DialogBase<eState>::Update(); }

void LevelUpDialog::Initialize(ID::ActorID actorID, std::int32_t beforeLevel, std::int32_t afterLevel) {
  Objects.Initialize(actorID, beforeLevel, afterLevel);
}

// A press during In, or a second one during Out, is dropped and not remembered.
void LevelUpDialog::Close() {
  if (IsTransitionable()) GoNext(eState::Out);
}

engine::Routine LevelUpDialog::ExecuteIn() {
  if (RootAnimator) {
    AnimatorExtensions::In(RootAnimator.Get());
    co_yield AnimatorExtensions::WaitAnimationEnd_Time(RootAnimator.Get());
  }
  // Plays once the opening animation has ended, or at once without an animator. The button starts
  // to work kDisplayDelay later.
  SE_System::Play(SE_System::Cue::LevelUp);
  co_yield Yield::Wait(kDisplayDelay);
  GoNext(eState::Diaplay);
}

engine::Routine LevelUpDialog::ExecuteDiaplay() {
  while (true) co_yield nullptr;
}

engine::Routine LevelUpDialog::ExecuteOut() {
  if (RootAnimator) AnimatorExtensions::Out(RootAnimator.Get());
  // Waits a fixed 0.3 seconds, not for the animator, so an Out animation longer than that is cut
  // off.
  co_yield Yield::Wait(kOutSeconds);
  GoNext(eState::Done);
}

engine::Routine LevelUpDialog::ExecuteDone() {
  // Listeners are told before Destroy, while the dialog is still whole.
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

void LevelUpDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase<eState>::OnCloned(map);
  engine::Retarget(CloseButton, map);
  engine::Retarget(RootAnimator, map);
  Objects.Retarget(map);
}

}  // namespace LevelUp
