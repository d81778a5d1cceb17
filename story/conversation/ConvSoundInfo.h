#pragma once
// Conversation.ConvSoundInfo: one sound started with a remark.
#include <string>

#include "engine/core/TypeInfo.h"
#include "story/conversation/ConvCueInfo.h"

namespace Conversation {

class ConvSoundInfo : public engine::Reflectable {
  TW_TYPE(ConvSoundInfo, engine::Reflectable)
 public:
  ConvCueInfo CueInfo;
  float Volume = 1.0f;
  // Times 40: the 3D pan angle in degrees.
  float Pan = 0.0f;

  // "{cue} : {volume, 3 decimals}, {pan, 2 decimals}".
  std::string ToString() const;
};

}  // namespace Conversation
