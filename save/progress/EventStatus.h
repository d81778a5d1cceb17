#pragma once
// UserDatas.EventStatus: whether a map event was achieved (set
// EventStatusFiles; the key is the event).
#include "catalogue/world/IEventStatus.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventStateID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/EventStatusKey.h"

namespace UserDatas {

class EventStatus : public SaveFileWithKeyBase<EventStatusKey>, public IEventStatus {
  TW_TYPE(EventStatus, SaveFileWithKeyBase<EventStatusKey>)
 public:
  ID::EventStateID StatusID = ID::EventStateID::NoAchieved;

  ID::EventStateID GetStatusID() const override { return StatusID; }
  // When the state differs, or with increment, logs the change, sets it and
  // writes the event's record.
  void UpdateID(ID::EventID eventID, ID::EventStateID state, bool increment);
};

}  // namespace UserDatas
