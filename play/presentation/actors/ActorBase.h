#pragma once
// Actor.ActorBase: one character standing on a side lane during the play. It
// idles in time with the measure, jumps to land on the beat a flick names,
// and crosses to the other side lane on a high touch; its movement time runs
// only while the play runs.
#include "engine/anim/Sequence.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/SideLaneID.h"

namespace Score {
class ScoreResource;
}

namespace Actor {

class ActorAnimator;

namespace ActorBaseStates {
TW_ENUM(eState, StartIdle = 0, Idle = 1, Jump = 2, HiTouch = 3)
}

class ActorBase : public StateMonoBehavior<ActorBaseStates::eState> {
  TW_TYPE(ActorBase, StateMonoBehavior<ActorBaseStates::eState>)
 public:
  using eState = ActorBaseStates::eState;

  ActorBase() = default;
  // A copy builds its own machine and tween when it wakes.
  ActorBase(const ActorBase& other) : StateMonoBehavior(other), ActorAnimator(other.ActorAnimator) {}

  engine::Ptr<Actor::ActorAnimator> ActorAnimator;
  // 0: the main character (left start), 1: the partner (right start).
  int Index = 0;
  ID::ActorID ActorID = ID::ActorID::Invalid;
  ID::SideLaneID LaneID = ID::SideLaneID::Left;
  engine::Vector3 StateStartPosition{0.0f, 0.0f, 0.0f};
  engine::Sequence DOSequence;

  bool IsIdle() const { return State() == eState::StartIdle || State() == eState::Idle; }
  // Where the character stands on its current side lane.
  engine::Vector3 ActorOrigin() const;

  void Initialize(int index, ID::ActorID actorID, const Score::ScoreResource& score);

  virtual void OnChangeState();
  virtual engine::Routine ExecuteStartIdle();
  virtual void EnterIdle();
  virtual void ExecuteIdle();
  virtual engine::Routine ExecuteJump();
  virtual engine::Routine ExecuteHiTouch();
  virtual void ExitHiTouch();

  // The timing of a jump that lands totalSecond from now at a tempo of
  // beatSecond a beat: rise, hang at the top, fall, and the animator speed.
  struct JumpTiming {
    float rise = 0, hang = 0, fall = 0, speed = 1;
    bool hasFall = true;
  };
  static JumpTiming MakeJumpTiming(float totalSecond, float beatSecond, bool isReady);

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The play runs (movement time passes only then).
  static bool IsPlaying();
  float Now() const;
  void SetSpriteAlpha(float alpha);
};

// The stage object of the character Rondel; it adds nothing.
class ActorRondel : public ActorBase {
  TW_TYPE(ActorRondel, ActorBase)
 public:
  using ActorBase::ActorBase;
};

}  // namespace Actor
