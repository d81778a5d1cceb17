#pragma once
// ConversationInfoReference: an addressable-store reference to a conversation
// script by its identifier (in this store, the script's address).
#include <string>

#include "engine/assets/AssetReference.h"

namespace Conversation {
class ConversationInfo;
}

class ConversationInfoReference : public engine::AssetReferenceT<Conversation::ConversationInfo> {
 public:
  explicit ConversationInfoReference(std::string guid) : AssetReferenceT(std::move(guid)) {}
  // The reference names a script at all.
  bool IsExist() const { return AssetGUID() != ""; }
};
