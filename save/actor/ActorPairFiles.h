#pragma once
// UserDatas.ActorPairFiles: the pair records, one for every ordered pair of
// two different characters.
#include <memory>

#include "save/actor/ActorPair.h"
#include "save/actor/ActorPairDictionary.h"
#include "save/actor/ActorPairSO.h"
#include "save/files/KeyedSaveFileBase.h"
#include "save/keys/ActorPairKey.h"

namespace UserDatas {

class ActorPairFiles
    : public KeyedSaveFileBase<ActorPairFiles, ActorPair, ActorPairKey, SO::ActorPairSO, ActorPairDictionary> {
 public:
  using KeyedSaveFileBase::Load;

  // Main characters in value order, each with every other character as partner.
  void MakeDefaultKeys() override;

  std::shared_ptr<ActorPair> Load(ID::ActorID mainID, ID::ActorID partnerID, bool allowCreate);
};

// Compiled once, in ActorPairFiles.cpp.
extern template class KeyedSaveFileBase<ActorPairFiles, ActorPair, ActorPairKey, SO::ActorPairSO, ActorPairDictionary>;

}  // namespace UserDatas
