#pragma once
// Actor.ActorManager: makes the two stage characters of the play (the main
// character on the left, the partner on the right) again at every start, and
// stops their animation while the play is paused.
#include "framework/statemachine/SingletonInScene.h"
#include "play/actor/PairActor.h"

namespace Actor {

class ActorManager : public SingletonInScene<ActorManager> {
  TW_TYPE(ActorManager, SingletonInScene<ActorManager>)
 public:
  ActorManager() = default;
  // A copy makes its own characters.
  ActorManager(const ActorManager& other) : SingletonInScene<ActorManager>(other) {}

  PairActor Actors;

  void Reset();
  void Pause();
  void Resume();

 private:
  void SetAnimating(bool on);
};

}  // namespace Actor
