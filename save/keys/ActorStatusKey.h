#pragma once
// UserDatas.ActorStatusKey: the key of a character's status.
#include "masterdata/ids/ActorID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class ActorStatusKey : public IDKey<ID::ActorID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::ActorStatus; }
};

}  // namespace UserDatas
