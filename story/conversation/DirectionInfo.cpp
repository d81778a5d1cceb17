/*
 * Turns a direction into readable text and tests its event type, the test by which
 * MakeDirectionLinkList finds starts and ends.
 */
#include "story/conversation/DirectionInfo.h"

namespace Conversation {

TW_DEFINE_TYPE(DirectionInfo, "Conversation.DirectionInfo") {
  TW_FIELD(DirectionID);
  TW_FIELD(Argments);
  TW_FIELD(AdditionalAssets);
}

std::string DirectionInfo::ToString() const {
  std::string text = DirectionID.EnumName() + " : ";
  for (std::size_t i = 0; i < Argments.size(); ++i) {
    if (i > 0) text += ", ";
    text += Argments[i];
  }
  return text;
}

bool DirectionInfo::IsEvent(const char* kind) const {
  // The emptiness check must come before Argments[0] is read.
  return DirectionID.IsValid() && !Argments.empty() && Argments[0] == kind;
}

}  // namespace Conversation
