#pragma once
// Skill.SkillAttack: every Near, Just and JustPlus earns the parameter more.
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillAttack : public SkillBehaviorBase {
  TW_TYPE(SkillAttack, SkillBehaviorBase)
 public:
  void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
