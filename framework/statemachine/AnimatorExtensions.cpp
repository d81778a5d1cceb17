/*
 * Turns show, hide and idle requests into animator triggers and offers routines that wait for the
 * outcome. The trigger methods act at once, while the waiting routines keep the animator in an
 * engine::Ptr and check it again after a yield, since it may be destroyed in between. Both
 * animation waits share one polling loop and differ only in the condition they pass to it.
 */
#include "framework/statemachine/AnimatorExtensions.h"

#include <functional>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/TransformExtensions.h"
#include "framework/statemachine/Yield.h"

using engine::Animator;
using engine::Routine;

namespace {

// Returns its argument so that the check can sit inside a larger expression.
Animator* Need(Animator* animator) {
  if (!engine::IsAlive(animator)) throw engine::NullReferenceException();
  return animator;
}

// From the next frame, waits until done holds for the animator's first
// layer; with a positive limit, gives up once the limit has passed.
Routine WaitUntil(Animator* playAnimator, std::function<bool(Animator&)> done, float limitTime) {
  engine::Ptr<Animator> held(Need(playAnimator));
  // Gives triggers set in this frame a chance to take effect; otherwise the state being left could
  // satisfy done at once.
  co_yield nullptr;
  float time = 0;
  bool finish = false;
  while (!finish) {
    if (done(*Need(held.Get())))
      finish = true;
    else
      co_yield nullptr;
    if (limitTime > 0) {
      // Tested before this frame's time is added, so the wait overruns a little: with a limit of 1
      // and frames of 0.4 s, time reads 0, 0.4, 0.8 and 1.2, and the fourth test ends it.
      if (time > limitTime) finish = true;
      time += engine::Time::DeltaTime();
    }
  }
}

}  // namespace

void AnimatorExtensions::In(Animator* animator) {
  Need(animator);
  TransformExtensions::SetActiveSelf(animator->gameObject(), true);
  // A trigger stays set until a transition consumes it, so a leftover "Out" could hide the element
  // again right after it appears.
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
  // With isDisable false the animator is not looked at after the wait, so its destruction
  // meanwhile raises no error.
  if (isDisable) TransformExtensions::SetActiveSelf(Need(held.Get())->gameObject(), false);
}

bool AnimatorExtensions::IsAnimationEnd_Time(Animator* animator) {
  return Need(animator)->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

Routine AnimatorExtensions::WaitAnimationEnd_Time(Animator* playAnimator, float limitTime) {
  return WaitUntil(
      playAnimator, [](Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime >= 1; }, limitTime);
}

Routine AnimatorExtensions::WaitAnimationEnd_State(Animator* playAnimator, std::string animatorName, float limitTime) {
  // The name is moved into the lambda, which the routine keeps in its own frame, so it outlives
  // this call.
  return WaitUntil(
      playAnimator, [name = std::move(animatorName)](Animator& a) { return a.GetCurrentAnimatorStateInfo(0).IsName(name); },
      limitTime);
}
