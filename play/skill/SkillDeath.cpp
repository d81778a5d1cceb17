/*
 * Counts Misses down from the parameter and marks the judgement as deadly once none are left.
 */
#include "play/skill/SkillDeath.h"

#include <limits>

#include "engine/core/TypeInfo.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillDeath::Initialize(std::int32_t param) {
  SkillBehaviorBase::Initialize(param);
  Count = param;
}

void SkillDeath::OnJudge(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  (void)gauge;
  if (!info.IsMiss()) return;
  // Stops at the lowest int32 instead of overflowing; from 3, the third Miss reaches 0.
  if (Count > std::numeric_limits<std::int32_t>::min()) --Count;
  if (Count <= 0) info.IsDeath = true;
}

TW_DEFINE_TYPE(SkillDeath, "Skill.SkillDeath") { TW_FIELD(Count); }

}  // namespace Skill
