/*
 * Implements the play-start hook as a no-op.
 */
#include "play/skill/SkillBoost.h"

#include "engine/core/TypeInfo.h"

namespace Skill {

void SkillBoost::OnPlayStart(PlayGauge& gauge) { (void)gauge; }

TW_DEFINE_TYPE(SkillBoost, "Skill.SkillBoost") {}

}  // namespace Skill
