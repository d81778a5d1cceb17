/*
 * Fills the level-up view from two skill tables, one for the old level and one for the new. Each
 * row gets both tables and its slot number, and works out its own change.
 */
#include "scenes/characters/levelup/LevelUpDialog_Objects.h"

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"
#include "scenes/characters/ActorIconImage.h"

namespace LevelUp {

TW_DEFINE_TYPE(LevelUpDialog_Objects, "LevelUp.LevelUpDialog_Objects") {
  TW_FIELD(ActorIcon);
  TW_FIELD(BeforeLevelText);
  TW_FIELD(AfterLevelText);
  TW_FIELD(StatusInfos);
}


void LevelUpDialog_Objects::Initialize(ID::ActorID actorID, std::int32_t beforeLevel, std::int32_t afterLevel) {
  const std::optional<ID::AnyID> before = actorID.CreateSkillTableID(beforeLevel);
  const std::optional<ID::AnyID> after = actorID.CreateSkillTableID(afterLevel);
  if (ActorIcon) ActorIcon->SetActorID(actorID);
  // Turns the index into a level of at least two digits: index 8 shows 09 and index 9 shows 10.
  if (BeforeLevelText) BeforeLevelText->SetText(NetFormat::Composite("{0:D2}", {beforeLevel + 1}));
  if (AfterLevelText) AfterLevelText->SetText(NetFormat::Composite("{0:D2}", {afterLevel + 1}));
  for (std::size_t i = 0; i < StatusInfos.size(); ++i) {
    const auto slot = static_cast<std::int32_t>(i);
    // Either table is enough to show the row, so a skill gained or lost at this level still
    // appears.
    const bool shown = ID::SkillExtensions::GetSkillID(before, slot).IsExist() ||
                       ID::SkillExtensions::GetSkillID(after, slot).IsExist();
    LevelUp_StatusInfo* row = StatusInfos[i].Get();
    // An empty entry is skipped without shifting the rest, as the slot number is the position in
    // StatusInfos.
    if (!row) continue;
    row->gameObject()->SetActive(shown);
    if (shown) row->Initialize(slot, before, after);
  }
}

void LevelUpDialog_Objects::Retarget(const engine::CloneMap& map) {
  engine::Retarget(ActorIcon, map);
  engine::Retarget(BeforeLevelText, map);
  engine::Retarget(AfterLevelText, map);
  for (auto& info : StatusInfos) engine::Retarget(info, map);
}

}  // namespace LevelUp
