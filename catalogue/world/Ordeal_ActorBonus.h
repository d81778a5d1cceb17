#pragma once
// A character and a bonus rate carried with an ordeal's row; nothing reads it.
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ActorID.h"

namespace ID {

class Ordeal_ActorBonus : public engine::Reflectable {
  TW_TYPE(Ordeal_ActorBonus, engine::Reflectable)
 public:
  ID::ActorID ActorID = ID::ActorID::Invalid;
  float BonusRate = 1.0f;
};

}  // namespace ID
