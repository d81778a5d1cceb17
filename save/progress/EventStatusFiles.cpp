// The base templates of the set, compiled once here for every includer.
#include "save/progress/EventStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<EventStatusFiles, EventStatus, EventStatusKey, SaveFileSO<EventStatus>,
    EventStatusDictionary>;
template class KeyedSaveFileIDKeyBase<EventStatusFiles, ID::EventID, EventStatus, SaveFileSO<EventStatus>,
    EventStatusKey, EventStatusDictionary>;

}  // namespace UserDatas
