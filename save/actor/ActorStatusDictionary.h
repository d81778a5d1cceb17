#pragma once
// UserDatas.ActorStatusDictionary: the character statuses by cache key.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "save/actor/ActorStatus.h"

namespace UserDatas {

class ActorStatusDictionary : public UDictionary<std::string, std::shared_ptr<ActorStatus>> {
 public:
  using UDictionary::UDictionary;
};

}  // namespace UserDatas
