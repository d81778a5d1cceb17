// The members of ID::ActorCommonAnimeID beyond the pattern.
#include "masterdata/ids/ActorCommonAnimeID.h"

#include "masterdata/ids/ActorCommonAnimeRecord.h"

namespace ID {

std::string ActorCommonAnimeID::AnimeStateName() const { return EnumName(); }

bool ActorCommonAnimeID::IsRhythmExpand() const { return RhythmExpand() != 0.0f; }

float ActorCommonAnimeID::GetSpeed(float bpm, bool isReverse) const {
  // The tempo is multiplied by 1/60 in single precision, not divided by 60:
  // bpm 150 with factor 1 gives 2.5000002, one step above 2.5.
  constexpr float kPerSecond = 1.0f / 60.0f;
  float speed = IsRhythmExpand() ? bpm * kPerSecond * RhythmExpand() : 1.0f;
  return isReverse ? -speed : speed;
}

}  // namespace ID
