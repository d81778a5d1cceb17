#include "play/skill/SkillDefense.h"

#include "engine/core/TypeInfo.h"
#include "play/gauge/PlayGauge.h"
#include "play/skill/JudgeFluctuationInfo.h"

namespace Skill {

void SkillDefense::OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
  if (!info.IsMiss()) return;
  info.Amount += gauge.GaugeInfo().GetNoteRecoverAlloc(info.NoteID) * static_cast<float>(Param);
  if (info.Amount > 0.0f) {
    // The defence outweighs the damage: the Miss costs nothing and earns the parameter.
    info.Amount = 0.0f;
    gauge.Fluctuation(static_cast<float>(Param), true);
  }
  info.SetEnableFluctuationNotZero();
}

TW_DEFINE_TYPE(SkillDefense, "Skill.SkillDefense") {}

}  // namespace Skill
