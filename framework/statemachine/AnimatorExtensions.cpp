#include "framework/statemachine/AnimatorExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/TransformExtensions.h"
#include "framework/statemachine/Yield.h"

using engine::Animator;
using engine::Routine;

namespace {

Animator* Need(Animator* animator) {
  if (!engine::IsAlive(animator)) throw engine::NullReferenceException();
  return animator;
}

}  // namespace

void AnimatorExtensions::In(Animator* animator) {
  Need(animator);
  TransformExtensions::SetActiveSelf(animator->gameObject(), true);
  animator->ResetTrigger(Out_Hash);
  animator->SetTrigger(In_Hash);
}

void AnimatorExtensions::Out(Animator* animator) {
  Need(animator);
  animator->ResetTrigger(In_Hash);
  animator->SetTrigger(Out_Hash);
}

void AnimatorExtensions::Jump_Idle(Animator* animator) {
  Need(animator);
  animator->ResetTrigger(In_Hash);
  animator->ResetTrigger(Out_Hash);
  animator->SetTrigger(Jump_Idle_Hash);
}

void AnimatorExtensions::Reset(Animator* animator) {
  Need(animator);
  engine::GameObject* obj = animator->gameObject();
  if (!obj->ActiveInHierarchy()) return;
  obj->SetActive(false);
  obj->SetActive(true);
}

Routine AnimatorExtensions::InWait(Animator* animator) {
  In(animator);
  co_yield Yield::Wait(0.3f);
}

Routine AnimatorExtensions::OutWait(Animator* animator, bool isDisable) {
  Out(animator);
  engine::Ptr<Animator> held(animator);
  co_yield Yield::Wait(0.3f);
  if (isDisable) TransformExtensions::SetActiveSelf(Need(held.Get())->gameObject(), false);
}

bool AnimatorExtensions::IsAnimationEnd_Time(Animator* animator) {
  return Need(animator)->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

Routine AnimatorExtensions::WaitAnimationEnd_Time(Animator* playAnimator, float limitTime) {
  engine::Ptr<Animator> held(Need(playAnimator));
  co_yield nullptr;
  float time = 0;
  bool finish = false;
  while (!finish) {
    if (Need(held.Get())->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1)
      finish = true;
    else
      co_yield nullptr;
    if (limitTime > 0) {
      if (time > limitTime) finish = true;
      time += engine::Time::DeltaTime();
    }
  }
}

Routine AnimatorExtensions::WaitAnimationEnd_State(Animator* playAnimator, std::string animatorName, float limitTime) {
  engine::Ptr<Animator> held(Need(playAnimator));
  co_yield nullptr;
  float time = 0;
  bool finish = false;
  while (!finish) {
    if (Need(held.Get())->GetCurrentAnimatorStateInfo(0).IsName(animatorName))
      finish = true;
    else
      co_yield nullptr;
    if (limitTime > 0) {
      if (time > limitTime) finish = true;
      time += engine::Time::DeltaTime();
    }
  }
}
