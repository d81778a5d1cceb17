#pragma once
// Skill.SkillDefense: a Miss costs less by the note kind's recover weight times the
// parameter; when that leaves no cost at all, the Miss costs nothing and the
// gauge gains the parameter instead.
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillDefense : public SkillBehaviorBase {
  TW_TYPE(SkillDefense, SkillBehaviorBase)
 public:
  void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
