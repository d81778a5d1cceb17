#pragma once
// The pairs of plain values that scene content fills: int, float and vectors.
#include "engine/core/Math.h"
#include "play/actor/Pair.h"

namespace Actor {

class PairInt : public Pair<int> {
 public:
  using Pair<int>::Pair;
};

class PairFloat : public Pair<float> {
 public:
  using Pair<float>::Pair;
};

class PairVector2 : public Pair<engine::Vector2> {
 public:
  using Pair<engine::Vector2>::Pair;
};

class PairVector3 : public Pair<engine::Vector3> {
 public:
  using Pair<engine::Vector3>::Pair;
};

}  // namespace Actor
