#pragma once
// UserDatas.EventStatusKey: the key of a map event's status.
#include "masterdata/ids/EventID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class EventStatusKey : public IDKey<ID::EventID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::EventStatus; }
};

}  // namespace UserDatas
