/*
 * Fills a level text, a still image and the skill lines from one character status. The text and
 * the image may be unset and are then skipped, while the skill lines are a plain member and are
 * filled each time.
 */
#include "scenes/characters/select/ConfirmInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "save/actor/ActorStatus.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ConfirmInfoObject, "ActorSelect.ConfirmInfoObject") {
  TW_FIELD(LvText);
  TW_FIELD(ActorImage);
  TW_FIELD(SkillLines);
}

void ConfirmInfoObject::Initialize(const UserDatas::ActorStatus& status) {
  if (LvText) LvText->SetText(status.LevelDispText());
  if (ActorImage) ActorImage->SetSprite(status.ActorID.GetSprite(ID::ActorCommonAnimeID::Idle, 0));
  SkillLines.SetInfo(status.CurrentSkillTable());
}

void ConfirmInfoObject::Retarget(const engine::CloneMap& map) {
  engine::Retarget(LvText, map);
  engine::Retarget(ActorImage, map);
  // SkillLines takes the map itself, as it is held by value.
  SkillLines.Retarget(map);
}

}  // namespace ActorSelect
