// The base templates of the set, compiled once here for every includer.
#include "save/progress/MapStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<MapStatusFiles, MapStatus, MapStatusKey, SO::MapStatusSO, MapStatusDictionary>;
template class KeyedSaveFileIDKeyBase<MapStatusFiles, ID::MapID, MapStatus, SO::MapStatusSO, MapStatusKey,
    MapStatusDictionary>;

}  // namespace UserDatas
