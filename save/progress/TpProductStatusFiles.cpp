// The base templates of the set, compiled once here for every includer.
#include "save/progress/TpProductStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<TpProductStatusFiles, TpProductStatus, TpProductStatusKey, SaveFileSO<TpProductStatus>,
    TpProductStatusDictionary>;
template class KeyedSaveFileIDKeyBase<TpProductStatusFiles, ID::TpProductID, TpProductStatus,
    SaveFileSO<TpProductStatus>, TpProductStatusKey, TpProductStatusDictionary>;

}  // namespace UserDatas
