/*
 * Shows how one skill slot differs between two levels: the skill's name, the old value, an arrow
 * and the new value. Initialize looks the slot up in both tables, picks the texts by which skills
 * exist and whether anything changed, and sets the visibility last. Each case writes all four
 * value texts, so a reused row keeps nothing from an earlier call.
 */
#include "scenes/characters/levelup/LevelUp_StatusInfo.h"

#include <string>

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/SkillUnitID.h"
#include "scenes/characters/SkillLabel.h"

namespace LevelUp {

TW_DEFINE_TYPE(LevelUp_StatusInfo, "LevelUp.LevelUp_StatusInfo") {
  TW_FIELD(LabelText);
  TW_FIELD(BeforeParamText);
  TW_FIELD(BeforeUnitText);
  TW_FIELD(AfterParamText);
  TW_FIELD(AfterUnitText);
  TW_FIELD(ArrowObject);
}

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void LevelUp_StatusInfo::Initialize(std::int32_t slot, const std::optional<ID::AnyID>& before,
                                    const std::optional<ID::AnyID>& after) {
  const ID::SkillID b = ID::SkillExtensions::GetSkillID(before, slot);
  const ID::SkillID a = ID::SkillExtensions::GetSkillID(after, slot);
  const std::int32_t pb = ID::SkillExtensions::GetSkillParam(before, slot);
  const std::int32_t pa = ID::SkillExtensions::GetSkillParam(after, slot);

  SetText(LabelText.Get(), SkillLabel::Coloured(a));
  // Either a different skill or a different parameter counts. With prefix +, 5 rising to 8 shows
  // +5 and +8; 8 staying at 8 leaves the old side blank and shows +8 on the new side.
  const bool changed = b != a || pb != pa;

  // The old value: a changed parameter of the same skill, "0" before a skill
  // the slot gains, and the old value of a skill it loses.
  if (changed && b == a && b.IsExist()) {
    SetText(BeforeParamText.Get(), NetFormat::Composite("{0}{1}", {b.UnitID().Prefix(), pb}));
    SetText(BeforeUnitText.Get(), b.UnitID().Suffix());
  } else if (changed && a.IsExist()) {
    // A slot that swaps one skill for another also comes here, so the old side shows 0 in the new
    // skill's unit and not the old skill's value.
    SetText(BeforeParamText.Get(), NetFormat::Composite("{0}", {0}));
    SetText(BeforeUnitText.Get(), a.UnitID().Suffix());
  } else if (changed && b.IsExist()) {
    SetText(BeforeParamText.Get(), NetFormat::Composite("{0}{1}", {b.UnitID().Prefix(), pb}));
    SetText(BeforeUnitText.Get(), b.UnitID().Suffix());
  } else {
    // Reached when nothing changed, or when neither skill exists.
    SetText(BeforeParamText.Get(), "");
    SetText(BeforeUnitText.Get(), "");
  }

  if (a.IsExist()) {
    SetText(AfterParamText.Get(), NetFormat::Composite("{0}{1}", {a.UnitID().Prefix(), pa}));
    SetText(AfterUnitText.Get(), a.UnitID().Suffix());
  } else if (b.IsExist()) {
    // The row shows the skill that was lost.
    SetText(AfterParamText.Get(), NetFormat::Composite("{0}", {0}));
    SetText(AfterUnitText.Get(), b.UnitID().Suffix());
    // Replaces the name set above from the new skill, which does not exist in this case.
    SetText(LabelText.Get(), SkillLabel::Coloured(b));
  } else {
    SetText(AfterParamText.Get(), "");
    SetText(AfterUnitText.Get(), "");
  }

  // The label and the arrow go by IsValid on both skills, whereas the texts above go by IsExist.
  // The arrow also needs a change, so an unchanged slot shows its name without one.
  const bool bothValid = b.IsValid() && a.IsValid();
  if (LabelText) LabelText->gameObject()->SetActive(bothValid);
  if (ArrowObject) ArrowObject->SetActive(changed && bothValid);
}

void LevelUp_StatusInfo::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LabelText, map);
  engine::Retarget(BeforeParamText, map);
  engine::Retarget(BeforeUnitText, map);
  engine::Retarget(AfterParamText, map);
  engine::Retarget(AfterUnitText, map);
  engine::Retarget(ArrowObject, map);
}

}  // namespace LevelUp
