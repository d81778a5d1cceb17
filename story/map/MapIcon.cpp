/*
 * Decides which images above a step are visible, from the step's event and that event's saved
 * state. Initialize makes the whole choice at once, so it has to run again when the state changes;
 * Update only alternates the caption's colour.
 */
#include "story/map/MapIcon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/EventStateID.h"
#include "masterdata/ids/StepAttributeID.h"
#include "masterdata/ids/StepConditionID.h"
#include "story/map/MapRes.h"
#include "story/map/MapSequence.h"
#include "story/map/StepObject.h"

namespace MapScene {

TW_DEFINE_TYPE(MapIcon, "MapScene.MapIcon") {
  TW_FIELD(IconImage);
  TW_FIELD(TextIconImage);
  TW_FIELD(FrameImage);
  TW_FIELD(BackImage);
  TW_FIELD(IconText);
  TW_FIELD(BossTextColor1);
  TW_FIELD(BossTextColor2);
}

namespace {
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void MapIcon::Awake() {
  // Without a MapSequence the icon removes its own object.
  if (!MapSequence::IsExist()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void MapIcon::SetAlpha(float alpha) {
  if (CanvasGroup) CanvasGroup->SetAlpha(alpha);
}

void MapIcon::Initialize(StepObject* step) {
  Step = step;
  // A null step leaves the event Invalid, which also keeps Update from blinking.
  EventID = step ? step->Info.EventID : ID::EventID::Invalid;
  const UserDatas::IEventStatus* status = EventID.Status();
  const bool done = status && status->GetStatusID() == ID::EventStateID::Achieved;
  const bool hasTalk = EventID.ConvID().IsValid() || EventID.AfterConvID().IsValid();
  // A finished event keeps at most the text mark, at 0.6 scale, and only if it has a conversation
  // before or after. The return keeps the rules for pending events from showing the icon again.
  if (done) {
    Show(IconImage.Get(), false);
    Show(TextIconImage.Get(), hasTalk);
    Show(FrameImage.Get(), hasTalk);
    transform()->SetLocalScale({0.6f, 0.6f, 1});
    Show(IconText.Get(), false);
    return;
  }
  std::shared_ptr<engine::Sprite> sprite = MapResExtensions::GetSprite(EventID.IconSprite());
  if (IconImage) IconImage->SetSprite(sprite);
  bool hasPicture = sprite != nullptr;
  Show(FrameImage.Get(), true);
  // A condition that is set and already met, on an event without a conversation, drops the frame
  // and the picture even if a sprite was found. The text mark then shows at 0.6 scale.
  const ID::StepConditionID condition = EventID.ConditionID();
  if (condition.IsValid() && condition.IsPassable() && !hasTalk) {
    Show(FrameImage.Get(), false);
    hasPicture = false;
  }
  Show(IconImage.Get(), hasPicture);
  Show(TextIconImage.Get(), !hasPicture);
  const float scale = hasPicture ? 1.0f : 0.6f;
  transform()->SetLocalScale({scale, scale, 1});
  Show(IconText.Get(), EventID.AttributeID() == ID::StepAttributeID::CompleteStep);
}

void MapIcon::Update() {
  if (!EventID.IsValid() || EventID.AttributeID() != ID::StepAttributeID::CompleteStep || !IconText) return;
  // With a period of 1.4, second 3.0 leaves 0.2, below 0.7, and gives BossTextColor1; second 3.6
  // leaves 0.8 and gives BossTextColor2.
  const bool first = std::fmod(engine::Time::TimeSinceStart(), BossBlinkPeriod) < BossBlinkPeriod / 2;
  IconText->SetColor(first ? BossTextColor1 : BossTextColor2);
}

void MapIcon::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(IconImage, map);
  engine::Retarget(TextIconImage, map);
  engine::Retarget(FrameImage, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(IconText, map);
  engine::Retarget(Step, map);
  engine::Retarget(CanvasGroup, map);
}

}  // namespace MapScene
