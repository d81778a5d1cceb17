#pragma once
// UserDatas.MapStatusKey: the key of a world map's status.
#include "masterdata/ids/MapID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class MapStatusKey : public IDKey<ID::MapID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::MapStatus; }
};

}  // namespace UserDatas
