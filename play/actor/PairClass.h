#pragma once
// Actor.PairClass<T>: a pair of references (raw, shared or engine pointers),
// which can tell whether a side is empty.
#include "play/actor/Pair.h"

namespace Actor {

template <class T>
class PairClass : public Pair<T> {
 public:
  using Pair<T>::Pair;

  // Either side is empty.
  bool NullAny() const { return !this->Left || !this->Right; }
};

}  // namespace Actor
