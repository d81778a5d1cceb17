#pragma once
// Skill.SkillBoost: fills the gauge before the play. It has no gauge hook: the start
// effect sums the parameters of the table's Boost slots and runs the gauge's
// boost fill with them.
#include <cstdint>

#include "catalogue/characters/SkillBehaviorBase.h"

namespace Skill {

class SkillBoost : public SkillBehaviorBase {
  TW_TYPE(SkillBoost, SkillBehaviorBase)
 public:
  void OnPlayStart(PlayGauge& gauge) override;
};

}  // namespace Skill
