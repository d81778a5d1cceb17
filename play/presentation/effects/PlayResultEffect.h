#pragma once
// PlayScene.PlayResultEffect: the banner at the end of the play, complete or
// failed. Idle, Playing while the banner runs, Done; the play leaves its
// scene once it is no longer playing.
#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "masterdata/ids/PlayStateID.h"

namespace PlayScene {

namespace PlayResultEffectStates {
TW_ENUM(eState, Idle = 0, Playing = 1, Done = 2)
}

class PlayResultEffect : public StateMonoBehavior<PlayResultEffectStates::eState> {
  TW_TYPE(PlayResultEffect, StateMonoBehavior<PlayResultEffectStates::eState>)
 public:
  using eState = PlayResultEffectStates::eState;

  engine::Ptr<engine::Animator> Animator;

  bool IsComplete() const { return isComplete_; }
  bool IsPlaying() const { return State() == eState::Playing; }
  // Only the state decides the banner; isDeath changes nothing.
  void Play(ID::PlayStateID stateID, bool isDeath);

  void ExecuteIdle() {}
  engine::Routine ExecutePlaying();
  void ExecuteDone() {}

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool isComplete_ = false;
};

}  // namespace PlayScene
