/*
 * Registers a cue's fields and joins person and cue name into text for messages.
 */
#include "story/conversation/ConvCueInfo.h"

namespace Conversation {

TW_DEFINE_TYPE(ConvCueInfo, "Conversation.ConvCueInfo") {
  TW_FIELD(TypeID);
  TW_FIELD(Person);
  TW_FIELD(CueName);
}

std::string ConvCueInfo::ToString() const { return Person.EnumName() + " : " + CueName; }

}  // namespace Conversation
