#pragma once
// How far a note still is from the judge line, in scroll units, at the
// current song second (which the play writes every frame).
#include <memory>

#include "play/score/SpeedConverter.h"

namespace Score {

class NoteDistanceData {
 public:
  std::shared_ptr<SpeedConverter> SpeedCvt;
  float Second = 0.0f;
  float HiSpeed = 1.0f;

  NoteDistanceData() = default;
  NoteDistanceData(std::shared_ptr<SpeedConverter> speedCvt, float hiSpeed)
      : SpeedCvt(std::move(speedCvt)), HiSpeed(hiSpeed) {}

  // Positive for notes still to come; 0 without a speed converter.
  float GetDist(float targetSecond) const {
    return SpeedCvt ? SpeedCvt->GetDistance(Second, targetSecond, HiSpeed) : 0.0f;
  }
  bool IsBetween(float second, float farDist, float nearDist) const;
  bool IsBetween(float firstSecond, float lastSecond, float farDist, float nearDist) const;
};

}  // namespace Score
