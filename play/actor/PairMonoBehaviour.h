#pragma once
// Actor.PairMonoBehaviour<T>: a pair of scene components, held weakly (a
// destroyed side reads as empty), that can destroy both sides' objects.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "play/actor/PairClass.h"

namespace Actor {

template <class T>
class PairMonoBehaviour : public PairClass<engine::Ptr<T>> {
 public:
  using PairClass<engine::Ptr<T>>::PairClass;

  // Destroys the object of each side that is present, then empties both.
  void Destroy() {
    for (const engine::Ptr<T>& side : {this->Left, this->Right})
      if (side) engine::Object::Destroy(side->gameObject());
    this->Reset();
  }
};

}  // namespace Actor
