/*
 * Places one step, gives it an event icon and keeps its button and tint current. State and
 * RequireTP are set from outside by MapView, while Update combines them each frame with the
 * manager's idle flag and the neighbours' saved states. A touch goes to the manager and also
 * starts the scroll towards this step.
 */
#include "story/map/StepObject.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/StepAttributeID.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "story/map/MapIcon.h"
#include "save/progress/MapStatus.h"
#include "story/map/MapManager.h"
#include "story/map/MapSequence.h"
#include "story/map/MapView.h"
#include "story/map/MapViewScroll.h"
#include "story/map/WayObject.h"

namespace MapScene {

TW_DEFINE_TYPE(StepObject, "MapScene.StepObject") {
  TW_FIELD(StepImage);
  TW_FIELD(StepButton);
  TW_FIELD(StepGraphic);
}

namespace {

// The saved state of a step of the shown map; NoArrival when unknown.
ID::StepStateID SavedState(std::int32_t stepID) {
  MapManager* manager = MapManager::Ins();
  UserDatas::MapStatus* status = manager ? manager->MapStatus() : nullptr;
  UserDatas::StepStatus* step = status ? status->GetStatus(stepID) : nullptr;
  return step ? step->StateID : ID::StepStateID::NoArrival;
}

}  // namespace

void StepObject::Awake() {
  if (!MapSequence::IsExist()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (StepButton)
    StepButton->SetCallback([this] {
      if (MapManager* manager = MapManager::Ins()) manager->OnStepTouch(Info.StepID);
      if (MapViewScroll* scroll = MapViewScroll::Ins(); scroll && StepImage)
        scroll->SetTarget(StepImage->rectTransform(), false);
    });
}

// An exact balance is enough: 5 points pay a price of 5. Without actor data the answer is no.
bool StepObject::EnoughTP() const {
  UserDatas::ActorData* actor = UserData::Actor();
  return actor && actor->TP >= RequireTP;
}

// Ways use this as their line end. With a local y of 100, a picture height of 40 and a pivot y of
// 0.5, the result is 100 - 0.5 * 40 * 0.5 = 90.
engine::Vector2 StepObject::Center() const {
  const engine::Vector3 local = transform()->LocalPosition();
  if (!StepImage) return {local.x, local.y};
  const engine::RectTransform* rect = StepImage->rectTransform();
  return {local.x, local.y - 0.5f * rect->GetRect().height * rect->Pivot().y};
}

void StepObject::Initialize(const Map::StepInfo& info) {
  Info = info;
  const engine::Vector2 position = info.CanvasPosition();
  transform()->SetLocalPosition({position.x, position.y, 0});
  MapView* view = MapView::Ins();
  if (info.EventID.IsValid() && view && view->IconOriginal) {
    // The icon is first created under the step to take over its position, then moved to the icon
    // layer with its world position kept. The step must therefore already be placed.
    MapIcon* icon = engine::Instantiate(*view->IconOriginal, transform());
    icon->transform()->SetLocalPosition({0, 0, 0});
    if (view->StepIconTransform) icon->transform()->SetParent(view->StepIconTransform.Get(), true);
    IconObject = icon;
  }
  UpdateInfo();
}

void StepObject::UpdateInfo() {
  if (!Info.EventID.IsValid() || !IconObject) return;
  IconObject->Initialize(this);
  // The icon is a copy of a template that MapView switched off, so it has to be activated here.
  IconObject->gameObject()->SetActive(true);
}

// Needs a neighbour whose event is finished, which is stricter than the reached neighbour that
// makes a step NewStep.
bool StepObject::IsNeighbourDone() const {
  bool done = false;
  auto check = [&](const engine::Ptr<WayObject>& way, bool inEnd) {
    try {
      const WayObject* w = way.Get();
      engine::NotNull(w);
      // For a way in InWays this step is the out end, so the neighbour is the in end, and the
      // reverse for OutWays. A missing way or end is logged and skipped, so the remaining ways
      // still count.
      const StepObject* other = (inEnd ? w->InStep : w->OutStep).Get();
      engine::NotNull(other);
      if (SavedState(other->Info.StepID) == ID::StepStateID::AfterEvent) done = true;
    } catch (const std::exception& e) {
      engine::Log::Info(std::string(e.what()));
    }
  };
  for (const auto& way : InWays) check(way, true);
  for (const auto& way : OutWays) check(way, false);
  return done;
}

void StepObject::Update() {
  MapManager* manager = MapManager::Ins();
  const bool idleAndKnown = manager && manager->IsIdle() && State != eState::NoArrival;
  const bool neighbourDone = IsNeighbourDone();
  const bool first = Info.EventID.AttributeID() == ID::StepAttributeID::FirstStep;
  // Being NewStep or Arrival is not enough: the step must also be the first step or have a
  // finished neighbour, and the manager must be idle.
  if (StepButton) StepButton->SetInteractable((first || neighbourDone) && idleAndKnown);
  if (!StepGraphic) return;
  engine::Color tint{1, 1, 1, 1};
  // Reached steps stay white, tested first so that the grey case below can't catch them.
  if (State == eState::Arrival) {
  } else if (State == eState::NoArrival || !(first || neighbourDone)) {
    tint = {0.7f, 0.7f, 0.7f, 1};
  } else if (State == eState::NewStep && EnoughTP()) {
    // An affordable new step alternates every 0.6 seconds, white in the first half of the
    // 1.2-second period and greenish in the second. One that costs too much stays white.
    if (std::fmod(engine::Time::TimeSinceStart(), BlinkPeriod) >= BlinkPeriod / 2) tint = {0.8f, 1, 0.8f, 1};
  }
  StepGraphic->SetColor(tint);
}

void StepObject::OnDestroy() {
  // The icon may hang under the icon layer instead of this step, so it would not go away with the
  // step.
  if (IconObject) engine::Object::Destroy(IconObject->gameObject());
}

void StepObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(StepImage, map);
  engine::Retarget(StepButton, map);
  engine::Retarget(StepGraphic, map);
}

}  // namespace MapScene
