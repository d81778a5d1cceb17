#pragma once
// PlayScene.LastNoteEffect: the full-combo (or perfect) banner after the
// last note. Idle, Playing while the banner runs, Done; Play starts it again
// from any state.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "framework/statemachine/StateMonoBehavior.h"

namespace PlayScene {

namespace LastNoteEffectStates {
TW_ENUM(eState, Idle = 0, Playing = 1, Done = 2)
}

class LastNoteEffect : public StateMonoBehavior<LastNoteEffectStates::eState> {
  TW_TYPE(LastNoteEffect, StateMonoBehavior<LastNoteEffectStates::eState>)
 public:
  using eState = LastNoteEffectStates::eState;

  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<engine::Image> MainImage;
  engine::Ptr<engine::Image> SubImage;
  std::shared_ptr<engine::Sprite> FullComboSprite;
  std::shared_ptr<engine::Sprite> PerfectSprite;
  float TextScaling = 1.5f;

  bool IsPerfect() const { return isPerfect_; }
  bool IsPlaying() const { return State() == eState::Playing; }
  void Play(bool isPerfect);

  void ExecuteIdle() {}
  engine::Routine ExecutePlaying();
  void ExecuteDone() {}

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool isPerfect_ = false;
};

}  // namespace PlayScene
