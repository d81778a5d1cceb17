#pragma once
// Skill.SkillBehaviorBase: the play-time behaviour of one skill slot. The
// play creates one per slot through ID::SkillID::GetSkillBehavior, which
// finds the kind's class by its full name ("Skill.Skill" + kind name) in the
// type registry; the seven kinds are written with the play.
#include <cstdint>

#include "engine/core/Reflectable.h"

class PlayGauge;

namespace Skill {

class JudgeFluctuationInfo;

class SkillBehaviorBase : public engine::Reflectable {
  TW_TYPE(SkillBehaviorBase, engine::Reflectable)
 public:
  SkillBehaviorBase() = default;

  // The slot's parameter.
  std::int32_t Param = 0;

  virtual void Initialize(std::int32_t param) { Param = param; }
  virtual void OnPlayStart(PlayGauge& gauge) { (void)gauge; }
  virtual void OnFluctuationCalculation(PlayGauge& gauge, JudgeFluctuationInfo& info) {
    (void)gauge;
    (void)info;
  }
  virtual void OnJudge(PlayGauge& gauge, JudgeFluctuationInfo& info) {
    (void)gauge;
    (void)info;
  }
  virtual void OnPlayEnd(PlayGauge& gauge) { (void)gauge; }
};

}  // namespace Skill
