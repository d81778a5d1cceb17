/*
 * Fills one line from one slot of a skill table: SetSkill looks up the slot's skill and parameter,
 * writes the texts and, if asked, switches the line's own object on or off.
 */
#include "scenes/characters/select/SkillObjectLine.h"

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/SkillUnitID.h"
#include "scenes/characters/SkillLabel.h"

namespace ActorSelect {

TW_DEFINE_TYPE(SkillObjectLine, "ActorSelect.SkillObjectLine") {
  TW_FIELD(NameText);
  TW_FIELD(ValueText);
  TW_FIELD(UnitText);
}

void SkillObjectLine::SetSkill(const std::optional<ID::AnyID>& table, std::int32_t index, bool isSetActive,
                               bool /*isDisplayDescript*/) {
  const ID::SkillID skill = ID::SkillExtensions::GetSkillID(table, index);
  const std::int32_t param = ID::SkillExtensions::GetSkillParam(table, index);
  // An invalid skill leaves the old texts in place; with isSetActive the line is hidden below, so
  // they are not seen.
  if (skill.IsValid()) {
    if (NameText) NameText->SetText(SkillLabel::Coloured(skill));
    // The unit can stand on both sides of the number: its prefix goes before param here, its
    // suffix into UnitText.
    if (ValueText) ValueText->SetText(NetFormat::Composite("{0}{1}", {skill.UnitID().Prefix(), param}));
    if (UnitText) UnitText->SetText(skill.UnitID().Suffix());
  }
  if (isSetActive) gameObject()->SetActive(skill.IsValid() && skill != ID::SkillID::None && param > 0);
}

void SkillObjectLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(NameText, map);
  engine::Retarget(ValueText, map);
  engine::Retarget(UnitText, map);
}

}  // namespace ActorSelect
