// The base templates of the set, compiled once here for every includer.
#include "save/progress/ItemStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<ItemStatusFiles, ItemStatus, ItemStatusKey, SaveFileSO<ItemStatus>,
    ItemStatusDictionary>;
template class KeyedSaveFileIDKeyBase<ItemStatusFiles, ID::ItemID, ItemStatus, SaveFileSO<ItemStatus>, ItemStatusKey,
    ItemStatusDictionary>;

}  // namespace UserDatas
