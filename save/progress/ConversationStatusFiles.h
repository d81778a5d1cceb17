/*
 * Binds the conversation record, its key and its preset wrapper into one keyed save set, whose
 * behaviour comes from the shared base templates.
 */
#pragma once
// UserDatas.ConversationStatusFiles: the ConversationStatus records, one per ConversationID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/ConversationID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/ConversationStatusKey.h"
#include "save/progress/ConversationStatus.h"

namespace UserDatas {

// Indexed by string; the shared pointers let a caller keep a record alive after its entry is gone.
class ConversationStatusDictionary : public UDictionary<std::string, std::shared_ptr<ConversationStatus>> {
 public:
  using UDictionary::UDictionary;
};

// Passes itself as first argument so that the bases know the concrete set.
class ConversationStatusFiles : public KeyedSaveFileIDKeyBase<ConversationStatusFiles, ID::ConversationID, ConversationStatus, SaveFileSO<ConversationStatus>, ConversationStatusKey, ConversationStatusDictionary> {};

// Compiled once, in ConversationStatusFiles.cpp.
extern template class KeyedSaveFileBase<ConversationStatusFiles, ConversationStatus, ConversationStatusKey,
    SaveFileSO<ConversationStatus>, ConversationStatusDictionary>;
// The arguments must match the base list above and the instantiation in the .cpp.
extern template class KeyedSaveFileIDKeyBase<ConversationStatusFiles, ID::ConversationID, ConversationStatus,
    SaveFileSO<ConversationStatus>, ConversationStatusKey, ConversationStatusDictionary>;

}  // namespace UserDatas
