#pragma once
// ActorSelect.SkillObjectLine: one skill slot of a character's skill table
// as the character select shows it (name in its colour, value, unit). On
// the line's object, which shows only a slot that holds a skill.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/id/AnyID.h"

namespace engine {
class Text;
}

namespace ActorSelect {

class SkillObjectLine : public engine::Behaviour {
  TW_TYPE(SkillObjectLine, engine::Behaviour)
 public:
  SkillObjectLine() = default;
  SkillObjectLine(const SkillObjectLine&) = default;

  engine::Ptr<engine::Text> NameText;
  engine::Ptr<engine::Text> ValueText;
  engine::Ptr<engine::Text> UnitText;

  // isSetActive: the line shows exactly when the slot holds a skill with a
  // parameter above 0. isDisplayDescript has no effect.
  void SetSkill(const std::optional<ID::AnyID>& table, std::int32_t index, bool isSetActive, bool isDisplayDescript);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ActorSelect
