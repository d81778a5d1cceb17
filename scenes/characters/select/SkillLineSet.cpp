/*
 * Fans one skill table out to its display: SetInfo gives each line its own slot number, hands the
 * tip texts to SetSkillTips, and shows the empty text when none of the three slots holds a skill.
 * The table is read afresh on each call and not kept. The set is a value inside its owner, not a
 * component, so the owner has to call Retarget when it is cloned.
 */
#include "scenes/characters/select/SkillLineSet.h"

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"

namespace ActorSelect {

TW_DEFINE_TYPE(SkillLineSet, "ActorSelect.SkillLineSet") {
  TW_FIELD(SkillLineList);
  TW_FIELD(SkillTipsTexts);
  TW_FIELD(EmptySkillText);
}

namespace {
constexpr std::int32_t kSlots = 3;
}

void SkillLineSet::SetInfo(const std::optional<ID::AnyID>& table) {
  for (std::size_t i = 0; i < SkillLineList.size(); ++i)
    if (SkillLineList[i]) SkillLineList[i]->SetSkill(table, static_cast<std::int32_t>(i), true, false);
  SetSkillTips(table, SkillTipsTexts);
  bool any = false;
  // Once any is true, || skips the remaining lookups.
  for (std::int32_t slot = 0; slot < kSlots; ++slot) any = any || ID::SkillExtensions::GetSkillID(table, slot).IsExist();
  if (EmptySkillText) EmptySkillText->gameObject()->SetActive(!any);
}

void SkillLineSet::SetSkillTips(const std::optional<ID::AnyID>& table,
                                const std::vector<engine::Ptr<engine::Text>>& texts) {
  const bool valid = table && table->IsValid();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    engine::Text* text = texts[k].Get();
    if (!text) continue;
    // Texts past the third slot get the Invalid skill without a lookup: with four texts, k = 3
    // fails the test against kSlots.
    const ID::SkillID skill = valid && k < static_cast<std::size_t>(kSlots)
                                  ? ID::SkillExtensions::GetSkillID(table, static_cast<std::int32_t>(k))
                                  : ID::SkillID(ID::SkillID::Invalid);
    const bool shown = skill.IsExist();
    text->gameObject()->SetActive(shown);
    if (shown) text->SetText("  " + skill.Description());
  }
}

void SkillLineSet::Retarget(const engine::CloneMap& map) {
  for (auto& line : SkillLineList) engine::Retarget(line, map);
  for (auto& text : SkillTipsTexts) engine::Retarget(text, map);
  engine::Retarget(EmptySkillText, map);
}

}  // namespace ActorSelect
