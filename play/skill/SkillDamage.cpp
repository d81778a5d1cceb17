/*
 * Adjusts a miss's gauge change by the gauge's own miss allocation, scaled by Param.
 */
#include "play/skill/SkillDamage.h"

#include "engine/core/TypeInfo.h"
#include "play/gauge/PlayGauge.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillDamage::OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  if (!info.IsMiss()) return;
  // An allocation of 4 with Param 2 lowers Amount by 8; a negative allocation raises it.
  info.Amount -= gauge.GaugeInfo().GetJudgeDamageAlloc(ID::JudgeID::Miss) * static_cast<float>(Param);
  info.SetEnableFluctuationNotZero();
}

TW_DEFINE_TYPE(SkillDamage, "Skill.SkillDamage") {}

}  // namespace Skill
