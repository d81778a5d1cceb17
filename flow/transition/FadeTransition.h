/*
 * Maps the fade's states onto the questions a transition's owner asks. The answers are derived
 * from State() alone, while _isOpenable is the owner's one means of holding the fade closed.
 */
#pragma once
// A plain fade over the screen: fades in, holds until its owner allows it,
// fades out.
#include "engine/core/Ptr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/scene/ISceneTransition.h"
#include "flow/transition/TransitionLog.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace FadeTransitionStates {
// The order matters: IsClosed and IsOpen compare states with >, so a new state must be placed with
// them in mind.
TW_ENUM(eState, FadeIn, Wait, FadeOut, Done)
}

class FadeTransition : public StateMonoBehavior<FadeTransitionStates::eState>, public ISceneTransition {
  TW_TYPE(FadeTransition, StateMonoBehavior<FadeTransitionStates::eState>)
 public:
  using eState = FadeTransitionStates::eState;

  engine::Ptr<engine::Image> MaskImage;
  engine::Ptr<engine::CanvasGroup> Group;
  engine::Ptr<TransitionLog> LogObject;
  // True by default, so the fade does not hold in Wait unless the owner sets it to false first.
  bool _isOpenable = true;
  // The current opacity.
  float _process = 0;
  // Seconds of a full fade.
  float _speed = 0.5f;

  bool IsClosed() const override { return State() > eState::FadeIn; }
  // True from the start of the fade-out, while the screen is still partly covered; IsDone tells
  // when it has ended.
  bool IsOpen() const override { return State() > eState::Wait; }
  bool IsDone() const override { return State() == eState::Done; }
  bool IsOpenable() const override { return _isOpenable; }
  void IsOpenable(bool value) override { _isOpenable = value; }
  void Destroy() override;

  engine::Routine ExecuteFadeIn();
  engine::Routine ExecuteWait();
  engine::Routine ExecuteFadeOut();
  engine::Routine ExecuteDone();

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Without a group the states still run for their usual time, with no visible fade.
  void SetAlpha(float a) {
    if (Group) Group->SetAlpha(a);
  }
};
