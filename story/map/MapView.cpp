/*
 * Turns a map layout into scene objects, then paints saved progress onto them. Initialize clones
 * the steps first and the ways second, because each way looks up its two end steps and registers
 * itself with them. UpdateUserStepState then reads the manager's saved status and sets each known
 * step's state and entry price, the icons' fading and the ways' labels. It does nothing until
 * Initialize has set Info, so the build has to come first, and it can be called again whenever
 * progress changes.
 */
#include "story/map/MapView.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "save/progress/MapStatus.h"
#include "story/map/MapActor.h"
#include "story/map/MapIcon.h"
#include "story/map/MapInfo.h"
#include "story/map/MapManager.h"
#include "story/map/MapRes.h"
#include "story/map/MapSequence.h"
#include "story/map/StepObject.h"
#include "story/map/WayObject.h"

namespace MapScene {

TW_DEFINE_TYPE(MapView, "MapScene.MapView") {
  TW_FIELD(MapActor);
  TW_FIELD(BackImage);
  TW_FIELD(BackImageFitter);
  TW_FIELD(StepOriginal);
  TW_FIELD(WayOriginal);
  TW_FIELD(IconOriginal);
  TW_FIELD(StepTransform);
  TW_FIELD(StepIconTransform);
  TW_FIELD(WayTransform);
  TW_FIELD(Content);
}

namespace {

// Empty entries are skipped, and the list is emptied so that a rebuild does not append to pointers
// of the previous map.
template <class T>
void DestroyAll(std::vector<engine::Ptr<T>>& list) {
  for (auto& item : list)
    if (item) engine::Object::Destroy(item->gameObject());
  list.clear();
}

}  // namespace

// Without a map sequence the view removes itself. Otherwise the three templates are switched off
// so that they don't show on the map themselves; this is why the copies have to be activated
// explicitly.
void MapView::Awake() {
  SingletonInScene::Awake();
  if (!MapSequence::IsExist()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  for (engine::Component* original : {static_cast<engine::Component*>(StepOriginal.Get()),
                                      static_cast<engine::Component*>(WayOriginal.Get()),
                                      static_cast<engine::Component*>(IconOriginal.Get())})
    if (original) original->gameObject()->SetActive(false);
}

StepObject* MapView::FindStepObject(int stepID) const {
  for (const auto& step : StepObjects)
    if (step && step->Info.StepID == stepID) return step.Get();
  return nullptr;
}

// Only the address of info is kept, so the layout must outlive the view or be replaced by another
// Initialize. Calling it again rebuilds the map from nothing.
void MapView::Initialize(const Map::MapInfo& info) {
  Info = &info;
  if (Content) Content->SetSizeDelta(info.Size);
  if (BackImage) {
    std::shared_ptr<engine::Sprite> sprite = MapResExtensions::GetSprite(info.BackImageSprite);
    BackImage->SetSprite(sprite);
    // The height test keeps the division from running on zero. A 2048 by 1024 picture gives a
    // ratio of 2.0.
    if (BackImageFitter && sprite && sprite->texture && sprite->texture->Height() > 0)
      BackImageFitter->SetAspectRatio(static_cast<float>(sprite->texture->Width()) /
                                      static_cast<float>(sprite->texture->Height()));
  }
  DestroyAll(StepObjects);
  DestroyAll(WayObjects);
  if (StepOriginal && StepTransform) {
    for (const Map::StepInfo& step : info.StepInfos) {
      StepObject* made = engine::Instantiate(*StepOriginal, StepTransform.Get());
      made->Initialize(step);
      made->gameObject()->SetActive(true);
      StepObjects.emplace_back(made);
    }
  }
  if (WayOriginal && WayTransform) {
    for (const Map::WayInfo& way : info.WayInfos) {
      WayObject* made = engine::Instantiate(*WayOriginal, WayTransform.Get());
      // Needs the finished step list. A way leaves its in step and enters its out step, so it goes
      // into OutWays of the first and InWays of the second. With one end missing the way is still
      // activated, though WayObject draws no line for it; with both missing it stays inactive but
      // is kept in WayObjects.
      StepObject* in = FindStepObject(way.InStepID);
      StepObject* out = FindStepObject(way.OutStepID);
      if (in) in->OutWays.emplace_back(made);
      if (out) out->InWays.emplace_back(made);
      made->Initialize(way, in, out);
      if (in || out) made->gameObject()->SetActive(true);
      WayObjects.emplace_back(made);
    }
  }
}

// Steps without a saved record are in neither list and keep the state they had.
void MapView::UpdateUserStepState() {
  MapManager* manager = MapManager::Ins();
  UserDatas::MapStatus* status = manager ? manager->MapStatus() : nullptr;
  if (!status || !Info) return;
  std::vector<int> reached, unreached;
  for (const UserDatas::StepStatus& step : status->StepStatus)
    (step.StateID.IsNoArrival() ? unreached : reached).push_back(step.StepID);
  auto isReached = [&](int id) { return std::find(reached.begin(), reached.end(), id) != reached.end(); };

  for (int id : unreached) {
    bool reachable = false;
    int cheapest = INT_MAX;
    // The step itself is unreached, so a reached end means its neighbour is reached. With ways of
    // 5 and 3 points from reached steps the price is 3; if the 3-point way comes from an unreached
    // step, it is skipped and the price is 5.
    for (const Map::WayInfo* way : Info->GetAdjacentWays(id)) {
      if (!isReached(way->InStepID) && !isReached(way->OutStepID)) continue;
      reachable = true;
      cheapest = std::min(cheapest, way->RequireTP);
    }
    StepObject* step = FindStepObject(id);
    if (!step) continue;
    step->State = reachable ? StepObject::eState::NewStep : StepObject::eState::NoArrival;
    // INT_MAX never gets into RequireTP, because the price is written only when at least one way
    // qualified.
    if (reachable) step->RequireTP = cheapest;
  }
  for (int id : reached)
    if (StepObject* step = FindStepObject(id)) step->State = StepObject::eState::Arrival;

  // Icons with nothing left to announce are drawn at half opacity: the map's first step, and steps
  // whose event is finished. A step merely reached keeps a full icon.
  const Map::StepInfo* first = Info->FindStepInfo(ID::StepAttributeID::FirstStep);
  for (const auto& step : StepObjects) {
    if (!step || !step->IconObject) continue;
    const UserDatas::StepStatus* saved = status->GetStatus(step->Info.StepID);
    const bool faded = (first && first->StepID == step->Info.StepID) ||
                       (saved && saved->StateID == ID::StepStateID::AfterEvent);
    step->IconObject->SetAlpha(faded ? 0.5f : 1.0f);
  }
  for (const auto& way : WayObjects)
    if (way) way->UpdateArrivalState();
}

// Passes the same pointers through the clone map as are registered as fields above.
void MapView::OnCloned(const engine::CloneMap& map) {
  SingletonInScene::OnCloned(map);
  engine::Retarget(MapActor, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(BackImageFitter, map);
  engine::Retarget(StepOriginal, map);
  engine::Retarget(WayOriginal, map);
  engine::Retarget(IconOriginal, map);
  engine::Retarget(StepTransform, map);
  engine::Retarget(StepIconTransform, map);
  engine::Retarget(WayTransform, map);
  engine::Retarget(Content, map);
}

}  // namespace MapScene
