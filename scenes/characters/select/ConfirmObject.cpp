/*
 * Shows two characters' statuses side by side and waits for a yes or no. The states run In, Top,
 * Out, Done, and the page rests in Top until a button calls Close, which stores the answer and
 * starts the exit. The owner calls Initialize on each visit and reads ExitCode once IsDone is
 * true.
 */
#include "scenes/characters/select/ConfirmObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Common.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ConfirmObject, "ActorSelect.ConfirmObject") {
  TW_FIELD(Animator);
  TW_FIELD(NoButton);
  TW_FIELD(YesButton);
  TW_FIELD(HeaderText);
  TW_FIELD(BeforeInfo);
  TW_FIELD(AfterInfo);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

void ConfirmObject::Awake() {
  StateMonoBehavior<eState>::Awake();
  // The callbacks keep a Ptr and test it, so a press does nothing once the page is gone.
  engine::Ptr<ConfirmObject> self(this);
  if (NoButton) NoButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayNegative();
      self->Close(eExitCode::No);
    });
  if (YesButton) YesButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayPositive();
      self->Close(eExitCode::Yes);
    });
}

void ConfirmObject::Initialize(ID::ActorID beforeID, ID::ActorID afterID) {
  // Drops the answer of the last visit, since the page is reused.
  ExitCode = eExitCode::Invalid;
  auto& files = UserDatas::ActorStatusFiles::Ins();
  const auto before = files.Load(UserDatas::ActorStatusKey(beforeID), true);
  const auto after = files.Load(UserDatas::ActorStatusKey(afterID), true);
  BeforeInfo.Initialize(*before);
  AfterInfo.Initialize(*after);
  if (HeaderText)
    HeaderText->SetText("Lv" + after->LevelDispText() + " " + afterID.DispName() +
                        " のスキルをセットします。\nよろしいですか？");
}

void ConfirmObject::Close(eExitCode code) {
  // A press during the entrance is ignored, and a second press during the exit cannot change the
  // first answer.
  if (State() != eState::Top) return;
  ExitCode = code;
  GoNext(eState::Out);
}

engine::Routine ConfirmObject::ExecuteIn() {
  if (Animator) AnimatorExtensions::In(Animator.Get());
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Top);
}

// Never ends by itself; Close moves the state on.
engine::Routine ConfirmObject::ExecuteTop() {
  while (true) co_yield nullptr;
}

engine::Routine ConfirmObject::ExecuteOut() {
  if (Animator) AnimatorExtensions::Out(Animator.Get());
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Done);
}

engine::Routine ConfirmObject::ExecuteDone() {
  // The page hides itself but stays in Done, so IsDone holds until it is activated again.
  gameObject()->SetActive(false);
  co_yield nullptr;
}

void ConfirmObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Animator, map);
  engine::Retarget(NoButton, map);
  engine::Retarget(YesButton, map);
  engine::Retarget(HeaderText, map);
  BeforeInfo.Retarget(map);
  AfterInfo.Retarget(map);
}

}  // namespace ActorSelect
