/*
 * Shows one character in a view of the slider. OnIndexChanged turns an index into a character
 * through the slider's Source and hands it to SetActorID, which sets the image, the visibility and
 * the animation; SetActorID can also be called directly. The slider has to be given through Slider
 * first, and until then index changes are ignored.
 */
#include "scenes/characters/select/ActorSelectIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/characters/select/ActorSelectSlider.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ActorSelectIcon, "ActorSelect.ActorSelectIcon") {
  TW_FIELD(IconImage);
  TW_FIELD(AnchorTransform);
  TW_FIELD(ImageButton);
}

void ActorSelectIcon::Slider(ActorSelectSlider* slider) { slider_ = slider; }

// Null when the object's transform is not a RectTransform, so callers have to check the result.
engine::RectTransform* ActorSelectIcon::rectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void ActorSelectIcon::SetActorID(ID::ActorID id, bool isSelected) {
  actorID_ = id;
  const bool valid = id.IsValid();
  if (IconImage) IconImage->SetActorID(id);
  if (AnchorTransform) AnchorTransform->gameObject()->SetActive(valid);
  if (IconImage && IconImage->IconImage) IconImage->IconImage->SetEnabled(valid);
  // The steps above also run for an invalid character, so a reused view hides its former icon.
  if (!valid || !IconImage) return;
  IconImage->SetSpeedFromBPM(kBpm, kTempoFactor);
  if (isSelected)
    IconImage->SetAnimation(ID::ActorCommonAnimeID::Walk, false);
  else
    IconImage->SetAnimation(ID::ActorCommonAnimeID::Idle, true);
}

void ActorSelectIcon::OnIndexChanged(int index) {
  ActorSelectSlider* slider = slider_.Get();
  if (!slider) return;
  // With five characters, -1 and 5 are both outside and give an invalid, unselected icon.
  const bool inside = index >= 0 && index < static_cast<int>(slider->Source.size());
  const ID::ActorID id = inside ? slider->Source[static_cast<std::size_t>(index)] : ID::ActorID(ID::ActorID::Invalid);
  SetActorID(id, inside && index == slider->Index);
  engine::Log::Info(id.ToString());
}

void ActorSelectIcon::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(IconImage, map);
  engine::Retarget(AnchorTransform, map);
  engine::Retarget(ImageButton, map);
  engine::Retarget(slider_, map);
}

}  // namespace ActorSelect
