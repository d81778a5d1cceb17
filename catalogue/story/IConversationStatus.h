#pragma once
// What the catalogue reads of one conversation's status record. The save
// layer's record implements it; the catalogue reaches it through
// UserDatas::IStatusStore.
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ConversationStateID.h"

namespace UserDatas {

class IConversationStatus {
  TW_INTERFACE(IConversationStatus, "UserDatas.IConversationStatus")

 public:
  virtual ~IConversationStatus() = default;
  virtual ID::ConversationStateID GetStatusID() const = 0;
};

}  // namespace UserDatas
