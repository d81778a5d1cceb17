#pragma once
// Skill.SkillDamage: every Miss costs the Miss share of the parameter more.
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillDamage : public SkillBehaviorBase {
  TW_TYPE(SkillDamage, SkillBehaviorBase)
 public:
  void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
