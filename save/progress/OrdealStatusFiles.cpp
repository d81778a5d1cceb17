// The base templates of the set, compiled once here for every includer.
#include "save/progress/OrdealStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<OrdealStatusFiles, OrdealStatus, OrdealStatusKey, SaveFileSO<OrdealStatus>,
    OrdealStatusDictionary>;
template class KeyedSaveFileIDKeyBase<OrdealStatusFiles, ID::OrdealID, OrdealStatus, SaveFileSO<OrdealStatus>,
    OrdealStatusKey, OrdealStatusDictionary>;

}  // namespace UserDatas
