#pragma once
// DeathParamObject: the Misses the play's Death skill still allows (also 0).
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

namespace Skill {
class SkillDeath;
}

class DeathParamObject : public engine::Behaviour {
  TW_TYPE(DeathParamObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> ValueText;
  // Owned by the play's gauge, which hands out a new one at every start.
  Skill::SkillDeath* Skill = nullptr;

  void Initialize(Skill::SkillDeath* skill);
  void Refresh();

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
