#pragma once
// UserDatas.ActorPair: the plays and affection of one ordered pair of main
// character and partner (set ActorPairFiles; a main character's pairs share
// one file, one entry per partner).
#include <cstdint>

#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/ActorPairKey.h"

namespace UserDatas {

class ActorPair : public SaveFileWithKeyBase<ActorPairKey> {
  TW_TYPE(ActorPair, SaveFileWithKeyBase<ActorPairKey>)
 public:
  std::int32_t PlayCount = 0;
  std::int32_t PlayCompleteCount = 0;
  std::int32_t Affection = 0;
};

}  // namespace UserDatas
