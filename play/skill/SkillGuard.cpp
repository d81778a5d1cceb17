/*
 * Spends one charge per Miss to cancel that Miss's gauge change.
 */
#include "play/skill/SkillGuard.h"

#include "engine/core/TypeInfo.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillGuard::Initialize(std::int32_t param) {
  SkillBehaviorBase::Initialize(param);
  Count = param;
}

void SkillGuard::OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  (void)gauge;
  // Other judgements spend no charge, and a parameter of 0 or less guards nothing.
  if (!info.IsMiss() || Count <= 0) return;
  --Count;
  info.Amount = 0.0f;
  info.IsFluctuation = false;
}

TW_DEFINE_TYPE(SkillGuard, "Skill.SkillGuard") { TW_FIELD(Count); }

}  // namespace Skill
