#pragma once
// Skill.SkillDeath: the play dies at the parameter-th Miss (at the first with a
// parameter of 1 or less). Count is the Misses left (shown on the head-up
// display).
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillDeath : public SkillBehaviorBase {
  TW_TYPE(SkillDeath, SkillBehaviorBase)
 public:
  // Misses left before the play dies.
  std::int32_t Count = 0;

  void Initialize(std::int32_t param) override;
  void OnJudge(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
