/*
 * Adds a share of the parameter to the gauge change of the two best grades.
 */
#include "play/skill/SkillJust.h"

#include "engine/core/TypeInfo.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillJust::OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  (void)gauge;
  if (info.JudgeID == ID::JudgeID::JustPlus) {
    info.Amount += static_cast<float>(Param);
  } else if (info.JudgeID == ID::JudgeID::Just) {
    // With a parameter of 10, a Just adds 2 where a JustPlus adds 10.
    info.Amount += 0.2f * static_cast<float>(Param);
  } else {
    return;
  }
  info.SetEnableFluctuationNotZero();
}

TW_DEFINE_TYPE(SkillJust, "Skill.SkillJust") {}

}  // namespace Skill
