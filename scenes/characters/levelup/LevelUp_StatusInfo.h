#pragma once
// LevelUp.LevelUp_StatusInfo: one row of the level-up dialog, one skill slot
// compared between the old and the new level's skill table.
#include <cstdint>
#include <optional>

#include "engine/core/Ptr.h"
#include "engine/core/Component.h"
#include "masterdata/id/AnyID.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace LevelUp {

// On the row's object, which is shown only for a slot with a skill.
class LevelUp_StatusInfo : public engine::Behaviour {
  TW_TYPE(LevelUp_StatusInfo, engine::Behaviour)
 public:
  LevelUp_StatusInfo() = default;
  LevelUp_StatusInfo(const LevelUp_StatusInfo&) = default;

  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> BeforeParamText;
  engine::Ptr<engine::Text> BeforeUnitText;
  engine::Ptr<engine::Text> AfterParamText;
  engine::Ptr<engine::Text> AfterUnitText;
  engine::Ptr<engine::GameObject> ArrowObject;

  // Fills the row of slot from the two tables (none reads as no table).
  void Initialize(std::int32_t slot, const std::optional<ID::AnyID>& before, const std::optional<ID::AnyID>& after);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace LevelUp
