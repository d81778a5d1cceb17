/*
 * Registers the behaviour base under its full name, with Param reflected.
 */
#include "catalogue/characters/SkillBehaviorBase.h"

#include "engine/core/TypeInfo.h"

namespace Skill {

TW_DEFINE_TYPE(SkillBehaviorBase, "Skill.SkillBehaviorBase") { TW_FIELD(Param); }

}  // namespace Skill
