#pragma once
// Skill.JudgeFluctuationInfo: the gauge change of one judgement, filled by
// the gauge and handed through every skill behaviour. One record per gauge,
// reused for every judgement.
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"

namespace Skill {

class JudgeFluctuationInfo {
 public:
  // Points the judgement adds (negative: removes).
  float Amount = 0.0f;
  // The amount is to be applied.
  bool IsFluctuation = false;
  ID::NoteID NoteID = ID::NoteID::Invalid;
  ID::JudgeID JudgeID = ID::JudgeID::Invalid;
  // Timing gap of the judgement, in seconds.
  float Gap = 0.0f;
  // The play dies after this judgement.
  bool IsDeath = false;

  // Marks the amount to be applied when it is not 0; never clears the mark.
  void SetEnableFluctuationNotZero() {
    if (Amount != 0.0f) IsFluctuation = true;
  }
  bool IsMiss() const { return JudgeID == ID::JudgeID::Miss; }
};

}  // namespace Skill
