// The members of ID::StepConditionID beyond the pattern: passage of a closed step.
#include "masterdata/ids/StepConditionID.h"

#include "catalogue/world/IEventStatus.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventStateID.h"

namespace ID {

bool StepConditionID::IsPassable() const {
  EventID event;
  switch (Value) {
    case Enum::World1_Comp: event = EventID::Main01_Song08; break;
    case Enum::World2_Comp: event = EventID::Main02_Song05; break;
    default: return false;
  }
  // Read anew every time: the event may have been achieved since the last call.
  const UserDatas::IEventStatus* status = event.Status();
  return status != nullptr && status->GetStatusID() == EventStateID::Achieved;
}

}  // namespace ID
