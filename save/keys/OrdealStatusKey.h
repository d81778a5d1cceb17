#pragma once
// UserDatas.OrdealStatusKey: the key of an ordeal's status.
#include "masterdata/ids/OrdealID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class OrdealStatusKey : public IDKey<ID::OrdealID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::OrdealStatus; }
};

}  // namespace UserDatas
