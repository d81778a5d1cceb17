/*
 * Creates the character status set and gives new records their character.
 */
#include "save/actor/ActorStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

void ActorStatusFiles::OnCreate(const ActorStatusKey* key, ActorStatus& data) {
  // Without a key there is no character to take, so the ActorID stays as it was.
  if (key) data.ActorID = key->KeyID;
}

template class KeyedSaveFileBase<ActorStatusFiles, ActorStatus, ActorStatusKey, SO::ActorStatusSO,
    ActorStatusDictionary>;
template class KeyedSaveFileIDKeyBase<ActorStatusFiles, ID::ActorID, ActorStatus, SO::ActorStatusSO, ActorStatusKey,
    ActorStatusDictionary>;

}  // namespace UserDatas
