#pragma once
// UserDatas.ActorStatusFiles: the character statuses, one per character
// value.
#include "masterdata/ids/ActorID.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusDictionary.h"
#include "save/actor/ActorStatusSO.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/keys/ActorStatusKey.h"

namespace UserDatas {

class ActorStatusFiles : public KeyedSaveFileIDKeyBase<ActorStatusFiles, ID::ActorID, ActorStatus, SO::ActorStatusSO,
                                                       ActorStatusKey, ActorStatusDictionary> {
 public:
  // A new status names its character.
  void OnCreate(const ActorStatusKey* key, ActorStatus& data) override;
};

// Compiled once, in ActorStatusFiles.cpp.
extern template class KeyedSaveFileBase<ActorStatusFiles, ActorStatus, ActorStatusKey, SO::ActorStatusSO,
    ActorStatusDictionary>;
extern template class KeyedSaveFileIDKeyBase<ActorStatusFiles, ID::ActorID, ActorStatus, SO::ActorStatusSO,
    ActorStatusKey, ActorStatusDictionary>;

}  // namespace UserDatas
