// The base templates of the set, compiled once here for every includer.
#include "save/progress/RewardStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<RewardStatusFiles, RewardStatus, RewardStatusKey, SaveFileSO<RewardStatus>,
    RewardStatusDictionary>;
template class KeyedSaveFileIDKeyBase<RewardStatusFiles, ID::RewardID, RewardStatus, SaveFileSO<RewardStatus>,
    RewardStatusKey, RewardStatusDictionary>;

}  // namespace UserDatas
