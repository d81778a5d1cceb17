/*
 * Registers the event record's type, and logs and saves its state changes through the event set.
 */
#include "save/progress/EventStatus.h"

#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "save/progress/EventStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(EventStatus, "UserDatas.EventStatus") {
  t.Implements<IEventStatus>();
  TW_FIELD(StatusID);
}

// With increment an unchanged state is logged and written again; nothing is counted here. The
// state is set before Save, which gets only the key.
void EventStatus::UpdateID(ID::EventID eventID, ID::EventStateID state, bool increment) {
  if (StatusID == state && !increment) return;
  engine::Log::Info(NetFormat::Composite("EventID Updated {0}, {1}", {eventID.ToString(), state.EnumName()}));
  StatusID = state;
  EventStatusFiles::Ins().Save(EventStatusKey(eventID));
}

}  // namespace UserDatas
