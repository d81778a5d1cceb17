#pragma once
// Conversation.DirectionInfo: a remark's direction (an inserted illustration
// on the stage or on its back layer), its arguments and the assets it shows.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ConversationDirectionID.h"

namespace Conversation {

class DirectionInfo : public engine::Reflectable {
  TW_TYPE(DirectionInfo, engine::Reflectable)
 public:
  ID::ConversationDirectionID DirectionID = ID::ConversationDirectionID::Invalid;
  // For an illustration: [0] the event type ("1" starts a range, "2" ends
  // it), [1] and [2] the illustration's x and y.
  std::vector<std::string> Argments;
  // [0] is the illustration's texture.
  std::vector<std::string> AdditionalAssets;

  // The direction's value name + " : " + the arguments joined by ", ".
  std::string ToString() const;
  // A valid direction whose first argument is `kind`.
  bool IsEvent(const char* kind) const;
};

}  // namespace Conversation
