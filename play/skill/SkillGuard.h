#pragma once
// Skill.SkillGuard: the first Misses of the play, as many as the parameter, change
// nothing. Count is what is left (shown on the play's head-up display).
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillGuard : public SkillBehaviorBase {
  TW_TYPE(SkillGuard, SkillBehaviorBase)
 public:
  // Misses still to absorb.
  std::int32_t Count = 0;

  void Initialize(std::int32_t param) override;
  void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) override;
};

}  // namespace Skill
