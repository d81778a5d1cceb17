#pragma once
// A skill's display name in its label colour, as the skill lines of the
// character select and the level-up rows show it.
#include <string>

#include "masterdata/ids/SkillID.h"

namespace SkillLabel {

// "<color=#rrggbb>name</color>"; an undefined skill gives an empty text.
std::string Coloured(ID::SkillID skill);

}  // namespace SkillLabel
