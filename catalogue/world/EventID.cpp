// The members of ID::EventID beyond the pattern: its saved progress.
#include "masterdata/ids/EventID.h"

#include "catalogue/world/IStatusStore.h"

namespace ID {

UserDatas::IEventStatus* EventID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadEventStatus(*this) : nullptr;
}

bool EventID::IsAchieved() const {
  // An undefined value (a step without an event) never reaches the save data.
  if (!IsValid()) return false;
  const UserDatas::IEventStatus* status = Status();
  return status != nullptr && status->GetStatusID() == EventStateID::Achieved;
}

}  // namespace ID
