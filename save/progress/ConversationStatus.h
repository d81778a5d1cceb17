#pragma once
// UserDatas.ConversationStatus: whether a conversation was seen (set ConversationStatusFiles; the key is the conversation).
#include "catalogue/story/IConversationStatus.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/ConversationStateID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/ConversationStatusKey.h"

namespace UserDatas {

class ConversationStatus : public SaveFileWithKeyBase<ConversationStatusKey>, public IConversationStatus {
  TW_TYPE(ConversationStatus, SaveFileWithKeyBase<ConversationStatusKey>)
 public:
  ID::ConversationStateID StatusID = ID::ConversationStateID::NoAchieved;

  ID::ConversationStateID GetStatusID() const override { return StatusID; }
  // When the state differs: sets it and writes the conversation's record.
  void UpdateID(ID::ConversationID id, ID::ConversationStateID state);
};

}  // namespace UserDatas
