#pragma once
// Skill.SkillJust: every JustPlus earns the parameter more, every Just a fifth of it.
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillJust : public SkillBehaviorBase {
  TW_TYPE(SkillJust, SkillBehaviorBase)
 public:
  void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
