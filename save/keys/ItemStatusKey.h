#pragma once
// UserDatas.ItemStatusKey: the key of an item's status.
#include "masterdata/ids/ItemID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class ItemStatusKey : public IDKey<ID::ItemID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::ItemStatus; }
};

}  // namespace UserDatas
