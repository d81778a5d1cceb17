#pragma once
// UserDatas.ConversationStatusKey: the key of a conversation's status.
#include "masterdata/ids/ConversationID.h"
#include "save/keys/IDKey.h"

namespace UserDatas {

class ConversationStatusKey : public IDKey<ID::ConversationID> {
 public:
  using IDKey::IDKey;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::ConvStatus; }
};

}  // namespace UserDatas
