#pragma once
// UserDatas.ActorPairDictionary: the pair records by cache key.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "save/actor/ActorPair.h"

namespace UserDatas {

class ActorPairDictionary : public UDictionary<std::string, std::shared_ptr<ActorPair>> {
 public:
  using UDictionary::UDictionary;
};

}  // namespace UserDatas
