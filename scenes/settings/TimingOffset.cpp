/*
 * Reads and writes the audio offset in the live settings record, and gives counters the same
 * bounds that writing clamps to.
 */
#include "scenes/settings/TimingOffset.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "save/config/ConfigData.h"

namespace Option {

int TimingOffset::Get() {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  // Without a settings record the offset reads as 0.
  return config ? config->Game.AudioAdjust() : 0;
}

void TimingOffset::Set(int value, engine::Text* text) {
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config) return;
  // With a limit of 500, a value of 620 is stored and shown as 500.
  config->Game.AudioAdjust(
      std::clamp(value, UserDatas::ConfigData::MinAudioAdjust, UserDatas::ConfigData::MaxAudioAdjust));
  if (text) text->SetText(ID::JudgeLimitID::GetDispFormat(config->Game.AudioAdjust(), false, true));
}

::Range TimingOffset::CounterRange() {
  return ::Range{UserDatas::ConfigData::MinAudioAdjust, UserDatas::ConfigData::MaxAudioAdjust};
}

}  // namespace Option
