/*
 * Builds the default keys of the pair records and offers a lookup by two characters.
 */
#include "save/actor/ActorPairFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

void ActorPairFiles::MakeDefaultKeys() {
  DefaultKeys.clear();
  // Three characters would give six keys: (0,1), (0,2), (1,0), (1,2), (2,0), (2,1).
  for (std::int32_t main = 0; main < ID::ActorID::Count(); ++main)
    for (std::int32_t partner = 0; partner < ID::ActorID::Count(); ++partner)
      if (main != partner) DefaultKeys.emplace_back(ID::ActorID(main), ID::ActorID(partner));
}

std::shared_ptr<ActorPair> ActorPairFiles::Load(ID::ActorID mainID, ID::ActorID partnerID, bool allowCreate) {
  return Load(ActorPairKey(mainID, partnerID), allowCreate);
}

template class KeyedSaveFileBase<ActorPairFiles, ActorPair, ActorPairKey, SO::ActorPairSO, ActorPairDictionary>;

}  // namespace UserDatas
