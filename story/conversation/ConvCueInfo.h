#pragma once
// Conversation.ConvCueInfo: which cue a remark's sound plays: the sheet kind,
// the person whose voice sheet holds a voice cue, and the cue's name.
#include <string>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ConversationAudioTypeID.h"
#include "masterdata/ids/PersonID.h"

namespace Conversation {

class ConvCueInfo : public engine::Reflectable {
  TW_TYPE(ConvCueInfo, engine::Reflectable)
 public:
  ID::ConversationAudioTypeID TypeID = ID::ConversationAudioTypeID::ConvVoice;
  ID::PersonID Person;
  std::string CueName;

  // The person's value name + " : " + the cue name.
  std::string ToString() const;
};

// Marks cue fields for the authoring editor; nothing at run time.
struct ConvCueInfoAttribute {};

}  // namespace Conversation
