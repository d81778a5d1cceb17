// The members of ID::ConversationID beyond the pattern: its saved progress.
#include "masterdata/ids/ConversationID.h"

#include "catalogue/world/IStatusStore.h"

namespace ID {

UserDatas::IConversationStatus* ConversationID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadConversationStatus(*this) : nullptr;
}

bool ConversationID::IsAchieved() const {
  // An undefined value never reaches the save data.
  if (!IsValid()) return false;
  const UserDatas::IConversationStatus* status = Status();
  return status != nullptr && status->GetStatusID() == ConversationStateID::Achieved;
}

}  // namespace ID
