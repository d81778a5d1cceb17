// The base templates of the set, compiled once here for every includer.
#include "save/progress/ConversationStatusFiles.h"

#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

template class KeyedSaveFileBase<ConversationStatusFiles, ConversationStatus, ConversationStatusKey,
    SaveFileSO<ConversationStatus>, ConversationStatusDictionary>;
template class KeyedSaveFileIDKeyBase<ConversationStatusFiles, ID::ConversationID, ConversationStatus,
    SaveFileSO<ConversationStatus>, ConversationStatusKey, ConversationStatusDictionary>;

}  // namespace UserDatas
