#pragma once
// How the head-up display's parts follow the play sequence: a subscription to
// its load-end and restart events that stays silent once the part is gone.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "play/sequence/PlaySequence.h"

namespace PlaySceneLink {

// Adds part->*init to the sequence's load-end and restart events.
template <class T>
void OnLoadEndAndRestart(PlaySequence& sequence, T* part, void (T::*init)()) {
  engine::Ptr<T> self(part);
  engine::Action act([self, init] {
    if (T* p = self.Get()) (p->*init)();
  });
  sequence.OnLoadEnd += act;
  sequence.OnRestart += act;
}

// The sequence of the scene; destroys the part's object when there is none.
inline PlaySequence* RequireSequence(engine::Component& part) {
  PlaySequence* sequence = PlaySequence::Ins();
  if (!sequence) engine::Object::Destroy(part.gameObject());
  return sequence;
}

}  // namespace PlaySceneLink
