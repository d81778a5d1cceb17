#pragma once
// What the catalogue reads of one map event's status record (implemented by
// the save layer's record).
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/EventStateID.h"

namespace UserDatas {

class IEventStatus {
  TW_INTERFACE(IEventStatus, "UserDatas.IEventStatus")

 public:
  virtual ~IEventStatus() = default;
  virtual ID::EventStateID GetStatusID() const = 0;
};

}  // namespace UserDatas
