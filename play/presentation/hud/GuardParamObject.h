#pragma once
// GuardParamObject: the uses left of the play's Guard skill. Without the
// skill it hides; used up, it keeps its place with its texts off.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

namespace Skill {
class SkillGuard;
}

class GuardParamObject : public engine::Behaviour {
  TW_TYPE(GuardParamObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> ValueText;
  // Owned by the play's gauge, which hands out a new one at every start.
  Skill::SkillGuard* Skill = nullptr;

  void Initialize(Skill::SkillGuard* skill);
  void Refresh();

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
