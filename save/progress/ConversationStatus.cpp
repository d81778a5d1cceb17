/*
 * Registers the conversation record's type and saves the record through its set when its state
 * changes.
 */
#include "save/progress/ConversationStatus.h"

#include "save/progress/ConversationStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(ConversationStatus, "UserDatas.ConversationStatus") {
  t.Implements<IConversationStatus>();
  TW_FIELD(StatusID);
}

// Save gets only the key, so id must be this record's own.
void ConversationStatus::UpdateID(ID::ConversationID id, ID::ConversationStateID state) {
  if (StatusID == state) return;
  StatusID = state;
  ConversationStatusFiles::Ins().Save(ConversationStatusKey(id));
}

}  // namespace UserDatas
