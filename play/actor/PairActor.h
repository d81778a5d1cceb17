#pragma once
// Actor.PairActor: the two stage actors of the play (left: the main
// character, right: the partner). The stage actor base comes with the stage.
#include "play/actor/PairMonoBehaviour.h"

namespace Actor {

class ActorBase;

class PairActor : public PairMonoBehaviour<ActorBase> {
 public:
  using PairMonoBehaviour<ActorBase>::PairMonoBehaviour;
};

}  // namespace Actor
