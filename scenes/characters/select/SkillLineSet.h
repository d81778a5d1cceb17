#pragma once
// ActorSelect.SkillLineSet: the three skill lines of one skill table, the
// descriptions of its skills and the text shown when it has none.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "masterdata/id/AnyID.h"
#include "scenes/characters/select/SkillObjectLine.h"

namespace engine {
class Text;
}

namespace ActorSelect {

class SkillLineSet : public engine::Reflectable {
  TW_TYPE(SkillLineSet, engine::Reflectable)
 public:
  SkillLineSet() = default;
  SkillLineSet(const SkillLineSet&) = default;
  SkillLineSet& operator=(const SkillLineSet&) = default;

  // One per skill slot, in slot order.
  std::vector<engine::Ptr<SkillObjectLine>> SkillLineList;
  // At least three.
  std::vector<engine::Ptr<engine::Text>> SkillTipsTexts;
  engine::Ptr<engine::Text> EmptySkillText;

  void SetInfo(const std::optional<ID::AnyID>& table);
  // Tip k shows "  " and the description of slot k's skill, when it has one;
  // all are hidden for a table outside its levels.
  static void SetSkillTips(const std::optional<ID::AnyID>& table, const std::vector<engine::Ptr<engine::Text>>& texts);

  void Retarget(const engine::CloneMap& map);
};

}  // namespace ActorSelect
