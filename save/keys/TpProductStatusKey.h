#pragma once
// UserDatas.TpProductStatusKey: the key of a point-shop product's status.
#include "masterdata/ids/TpProductID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class TpProductStatusKey : public IDKey<ID::TpProductID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::TPProductStatus; }
};

}  // namespace UserDatas
