/*
 * Draws the line between two steps and shows its price. MapView creates it after the steps, since
 * the line's ends come from their positions. The geometry is set once in Initialize, while the
 * label's visibility is worked out again from the save each time MapView updates progress. With
 * either step missing, neither line nor label is touched.
 */
#include "story/map/WayObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/ui/UguiLineRender.h"
#include "masterdata/ids/StepStateID.h"
#include "save/progress/MapStatus.h"
#include "story/map/MapManager.h"
#include "story/map/MapSequence.h"
#include "story/map/StepObject.h"

namespace MapScene {

TW_DEFINE_TYPE(WayObject, "MapScene.WayObject") {
  TW_FIELD(LineRenderer);
  TW_FIELD(TextObject);
  TW_FIELD(TpText);
}

namespace {

// A step with no saved record counts as unreached, as does the case where no status is available.
bool IsUnreached(const StepObject& step) {
  MapManager* manager = MapManager::Ins();
  UserDatas::MapStatus* status = manager ? manager->MapStatus() : nullptr;
  UserDatas::StepStatus* saved = status ? status->GetStatus(step.Info.StepID) : nullptr;
  return !saved || saved->StateID.IsNoArrival();
}

}  // namespace

void WayObject::Awake() {
  if (!MapSequence::IsExist()) engine::Object::Destroy(gameObject());
}

void WayObject::Initialize(const Map::WayInfo& info, StepObject* inStep, StepObject* outStep) {
  Info = info;
  InStep = inStep;
  OutStep = outStep;
  if (TpText) TpText->SetText(std::to_string(info.RequireTP) + "tp");
  UpdateRenderer();
  UpdateArrivalState();
}

void WayObject::UpdateRenderer() {
  if (!IsValid()) return;
  // Both centres are in the steps' parent space and are used unconverted for the line, so the
  // parents of steps and ways must share origin and scale.
  const engine::Vector2 from = InStep->Center();
  const engine::Vector2 to = OutStep->Center();
  if (LineRenderer) {
    LineRenderer->StartPoint = UguiLineRender::Vertex(from, {1, 1, 1, 1});
    LineRenderer->EndPoint = UguiLineRender::Vertex(to, {1, 1, 1, 1});
    // Marks the line's mesh for rebuilding with the new end points.
    LineRenderer->SetVerticesDirty();
  }
  if (TextObject) {
    // TPTextPosition is an offset from the midpoint. Ends at (0, 0) and (100, 40) with an offset
    // of (0, 10) put the label at (50, 30).
    const engine::Vector2 middle = (from + to) * 0.5f + Info.TPTextPosition;
    TextObject->transform()->SetLocalPosition({middle.x, middle.y, 0});
  }
}

void WayObject::UpdateArrivalState() {
  if (!IsValid() || !TextObject) return;
  // One unreached end is enough to keep the price visible; once both are reached, or if the way is
  // free, the label is hidden.
  const bool open = IsUnreached(*InStep) || IsUnreached(*OutStep);
  TextObject->SetActive(open && Info.RequireTP > 0);
}

void WayObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LineRenderer, map);
  engine::Retarget(TextObject, map);
  engine::Retarget(TpText, map);
}

}  // namespace MapScene
