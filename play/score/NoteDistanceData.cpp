/*
 * Tests one song second, or the span between two, against a band of scroll distances from the
 * judge line.
 */
#include "play/score/NoteDistanceData.h"

#include "framework/core/ValUtil.h"

namespace Score {

bool NoteDistanceData::IsBetween(float second, float farDist, float nearDist) const {
  float d = GetDist(second);
  // Both edges count as outside the band.
  return nearDist < d && d < farDist;
}

bool NoteDistanceData::IsBetween(float firstSecond, float lastSecond, float farDist, float nearDist) const {
  return ValUtil::CheckLineAndLine(GetDist(firstSecond), GetDist(lastSecond), farDist, nearDist);
}

}  // namespace Score
