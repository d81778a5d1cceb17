#pragma once
// One world's map status record as the catalogue hands it on: the catalogue
// reads nothing of it; the world map reads its steps through the save layer's
// record, which implements this.
#include "engine/core/TypeInfo.h"

namespace UserDatas {

class IMapStatus {
  TW_INTERFACE(IMapStatus, "UserDatas.IMapStatus")

 public:
  virtual ~IMapStatus() = default;
};

}  // namespace UserDatas
