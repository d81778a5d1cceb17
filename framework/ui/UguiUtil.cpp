/*
 * Finds what lies under a screen point by letting the current event system raycast into one static
 * list, and adds up the sizes of active rects. MouseRaycast and IsTarget both go through Raycast,
 * so either call replaces the hits that an earlier call returned by reference. Copy the list first
 * if it has to outlive the next query.
 */
#include "framework/ui/UguiUtil.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TransformExtensions.h"

std::vector<engine::RaycastResult>& UguiUtil::Results() {
  static std::vector<engine::RaycastResult> _raycastResults = [] {
    std::vector<engine::RaycastResult> v;
    v.reserve(100);
    return v;
  }();
  return _raycastResults;
}

engine::PointerEventData& UguiUtil::LastPointerEvent() {
  static engine::PointerEventData _lastPointerEvent;
  return _lastPointerEvent;
}

const std::vector<engine::RaycastResult>& UguiUtil::Raycast(float x, float y) {
  auto& results = Results();
  // The event system of the runtime that runs now (a finished runtime's
  // event system must not be reached).
  engine::EventSystem* es = engine::EventSystem::current();
  // Throwing here keeps the caller from reading the shared list, which would still hold the hits
  // of the previous point.
  if (!es) throw engine::InvalidOperationException("UguiUtil.Raycast needs a current event system");
  engine::PointerEventData& e = LastPointerEvent();
  e.position = {x, y};
  es->RaycastAll(e, results);
  return results;
}

const std::vector<engine::RaycastResult>& UguiUtil::MouseRaycast() {
  engine::Vector3 m = engine::Input::MousePosition();
  return Raycast(m.x, m.y);
}

bool UguiUtil::IsTarget(engine::RectTransform* rect, engine::Vector2 p) {
  const auto& hits = Raycast(p.x, p.y);
  if (hits.empty() || !hits.front().gameObject) return false;
  // rect is checked only once something is hit, so on a miss the answer is false even for a null
  // rect.
  engine::NotNull(rect);
  std::string path = TransformExtensions::GetFullPath(hits.front().gameObject->transform());
  // The topmost hit is often a child, so the name is looked for in the whole path: a hit on an
  // Icon below Panel counts for Panel.
  return path.find(rect->gameObject()->Name()) != std::string::npos;
}

bool UguiUtil::ContainObject(const std::vector<engine::RaycastResult>& list, engine::GameObject* obj) {
  for (const auto& r : list)
    if (r.gameObject.Get() == obj) return true;
  return false;
}

// Null entries and objects inactive in the hierarchy add nothing: active widths 100 and 30 with an
// inactive 50 give 130, and an empty list gives 0.
float UguiUtil::GetActiveWidth(const std::vector<engine::RectTransform*>& rects) {
  float sum = 0;
  for (engine::RectTransform* r : rects)
    if (r && r->gameObject()->ActiveInHierarchy()) sum += r->GetRect().width;
  return sum;
}

float UguiUtil::GetActiveHeight(const std::vector<engine::RectTransform*>& rects) {
  float sum = 0;
  for (engine::RectTransform* r : rects)
    if (r && r->gameObject()->ActiveInHierarchy()) sum += r->GetRect().height;
  return sum;
}
