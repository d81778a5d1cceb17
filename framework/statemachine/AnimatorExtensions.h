#pragma once
// Drives the animators of screen elements through the three triggers "In",
// "Out" and "Jump_Idle", and waits for their animations. An absent animator
// is a null-reference error (for the routines, at their first step).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"

class AnimatorExtensions {
 public:
  static inline const int In_Hash = engine::Animator::StringToHash("In");
  static inline const int Out_Hash = engine::Animator::StringToHash("Out");
  static inline const int Jump_Idle_Hash = engine::Animator::StringToHash("Jump_Idle");

  // Activates the object when inactive, clears a pending "Out", sets "In".
  static void In(engine::Animator* animator);
  // Clears a pending "In", sets "Out"; the object stays as it is.
  static void Out(engine::Animator* animator);
  // Clears pending "In" and "Out", sets "Jump_Idle".
  static void Jump_Idle(engine::Animator* animator);
  // Off and at once on again, so the animator restarts at its entry state;
  // nothing when the object is not active in the hierarchy.
  static void Reset(engine::Animator* animator);

  static engine::Routine InWait(engine::Animator* animator);
  static engine::Routine OutWait(engine::Animator* animator, bool isDisable = true);

  // The current state of layer 0 has played to its end (normalised time 1).
  static bool IsAnimationEnd_Time(engine::Animator* animator);
  // Waits a frame, then until the current state of layer 0 ends, or until
  // limitTime seconds have passed when limitTime > 0.
  static engine::Routine WaitAnimationEnd_Time(engine::Animator* playAnimator, float limitTime = -1);
  // The same, until the current state of layer 0 is the state animatorName.
  static engine::Routine WaitAnimationEnd_State(engine::Animator* playAnimator, std::string animatorName,
                                                float limitTime = -1);
};
