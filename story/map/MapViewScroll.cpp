/*
 * Slides the scroll content so that a target ends up in the middle of the view. SetTarget records
 * where target and content are at that moment, and Update then places the content each frame from
 * those two fixed positions and the elapsed time. The slide holds the content in place even after
 * it has arrived, until a drag or a null target clears TargetTransform.
 */
#include "story/map/MapViewScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/ScrollRect.h"
#include "story/map/MapSequence.h"

namespace MapScene {

TW_DEFINE_TYPE(MapViewScroll, "MapScene.MapViewScroll") {
  TW_FIELD(ScrollRect);
  TW_FIELD(FilterObject);
  TW_FIELD(MoveCurve);
  TW_FIELD(ScrollSecond);
}

void MapViewScroll::SetTarget(engine::RectTransform* target, bool skip) {
  TargetTransform = target;
  TargetPosition = target ? target->Position() : engine::Vector3{0, 0, 0};
  // ScrollPosition counts seconds. With the default ScrollSecond of 0.5, a skip starts at 1.0,
  // beyond the end, so the UpdateTarget call below lands on the final position at once.
  ScrollPosition = skip ? 1.0f : 0.0f;
  engine::RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
  StartPosition = content ? content->Position() : engine::Vector3{0, 0, 0};
  if (skip) UpdateTarget();
}

void MapViewScroll::UpdateTarget() {
  if (!TargetTransform || !ScrollRect || !ScrollRect->content) return;
  ScrollPosition += engine::Time::DeltaTime();
  engine::RectTransform* viewport = ScrollRect->viewport ? ScrollRect->viewport.Get() : ScrollRect->rectTransform();
  MapSequence* sequence = MapSequence::Ins();
  const float canvasScale =
      sequence && sequence->Canvas ? sequence->Canvas->transform()->LocalScale().x : 1.0f;
  const engine::Rect rect = viewport->GetRect();
  // The middle of the view in world units, with the canvas's origin at the bottom left of the screen.
  const engine::Vector2 half{rect.width * 0.5f * canvasScale, rect.height * 0.5f * canvasScale};
  // With ScrollSecond at 0.5, 0.25 seconds gives t = 0.5. A curve without keys means linear
  // motion, and the clamp on e cuts off any overshoot in the curve.
  const float t = std::clamp(ScrollPosition / ScrollSecond, 0.0f, 1.0f);
  const float e = std::clamp(MoveCurve.Keys().empty() ? t : MoveCurve.Evaluate(t), 0.0f, 1.0f);
  // The content moves by the distance from the target to the middle. Content starting at x 100
  // with a target at 900 and a middle of 400 ends at 100 + (400 - 900) = -400, which carries the
  // target to 400.
  ScrollRect->content->SetPosition({StartPosition.x + e * (half.x - TargetPosition.x),
                                    StartPosition.y + e * (half.y - TargetPosition.y), 0});
}

// UpdateTarget returns early without a target, so the content stays where the drag finds it.
void MapViewScroll::OnDrag(engine::PointerEventData&) { TargetTransform = nullptr; }

void MapViewScroll::Update() { UpdateTarget(); }

void MapViewScroll::OnCloned(const engine::CloneMap& map) {
  SingletonInScene::OnCloned(map);
  engine::Retarget(ScrollRect, map);
  engine::Retarget(FilterObject, map);
  engine::Retarget(TargetTransform, map);
}

}  // namespace MapScene
