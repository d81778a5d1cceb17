#pragma once
// UserDatas.RewardStatusKey: the key of a reward's status.
#include "masterdata/ids/RewardID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class RewardStatusKey : public IDKey<ID::RewardID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::RewardStatus; }
};

}  // namespace UserDatas
