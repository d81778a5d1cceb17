/*
 * Adds Param to the gauge change of a hit, on the record shared by the skills.
 */
#include "play/skill/SkillAttack.h"

#include "engine/core/TypeInfo.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillAttack::OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  (void)gauge;
  switch (info.JudgeID.Value) {
    case ID::JudgeID::Enum::Near:
    case ID::JudgeID::Enum::Just:
    case ID::JudgeID::Enum::JustPlus:
      info.Amount += static_cast<float>(Param);
      // Tests the sum: -3 with Param 3 gives 0 and sets no mark.
      info.SetEnableFluctuationNotZero();
      break;
    default:
      break;
  }
}

TW_DEFINE_TYPE(SkillAttack, "Skill.SkillAttack") {}

}  // namespace Skill
