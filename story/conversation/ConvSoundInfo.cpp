/*
 * Registers a sound's fields and prints them; volume 0.5 and pan 0.25 end the text as "0.500,
 * 0.25".
 */
#include "story/conversation/ConvSoundInfo.h"

#include "framework/core/NetFormat.h"

namespace Conversation {

TW_DEFINE_TYPE(ConvSoundInfo, "Conversation.ConvSoundInfo") {
  TW_FIELD(CueInfo);
  TW_FIELD(Volume);
  TW_FIELD(Pan);
}

std::string ConvSoundInfo::ToString() const {
  return NetFormat::Composite("{0} : {1:F3}, {2:F2}", {CueInfo.ToString(), Volume, Pan});
}

}  // namespace Conversation
