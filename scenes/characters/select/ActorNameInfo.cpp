/*
 * Writes one character status into a name text, a level text and a gauge image, skipping any
 * widget that is unset. The status is only read during the call.
 */
#include "scenes/characters/select/ActorNameInfo.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "save/actor/ActorStatus.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ActorNameInfo, "ActorSelect.ActorNameInfo") {
  TW_FIELD(NameText);
  TW_FIELD(LvText);
  TW_FIELD(ExpGaugeImage);
}

void ActorNameInfo::Initialize(const UserDatas::ActorStatus& status) {
  if (NameText) NameText->SetText(status.ActorID.DispName());
  if (LvText) LvText->SetText(status.LevelDispText());
  if (ExpGaugeImage) {
    // A layout cannot name an image's kind ("type" names the component).
    ExpGaugeImage->SetType(engine::ImageType::Filled);
    ExpGaugeImage->fillMethod = engine::FillMethod::Horizontal;
    ExpGaugeImage->SetFillAmount(status.ExpPercentage());
  }
}

// The owner calls this from its own OnCloned; otherwise a copy would keep pointing at the widgets
// of its source.
void ActorNameInfo::Retarget(const engine::CloneMap& map) {
  engine::Retarget(NameText, map);
  engine::Retarget(LvText, map);
  engine::Retarget(ExpGaugeImage, map);
}

}  // namespace ActorSelect
