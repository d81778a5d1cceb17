/*
 * Throws a panel to a canvas edge once a mouse drag that began on it has travelled far enough.
 * Awake caches the rect transform the other steps rely on, Start pulls the panel inside the
 * canvas, and Update latches a press on the panel, then calls Drag each frame while the button is
 * held. The axes are judged separately against _lastPivotPos, which catches up with the mouse
 * after a throw, so one press can throw the panel several times.
 */
#include "debug/swipe/SwipePivotControl.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

float SwipePivotControl::DragThreshold() {
  auto& render = engine::RenderSystem::Get();
  return 0.35f * static_cast<float>(std::min(render.ScreenWidth(), render.ScreenHeight()));
}

engine::RectTransform* SwipePivotControl::Canvas() const {
  auto* canvas = GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// With a canvas 1000 wide at scale 2 and a panel whose rect has x 0 and width 200, the x limit is
// 2 * (1000 - 200) = 1600. Without a canvas or rect transform it is (0, 0).
engine::Vector2 SwipePivotControl::RectLimit() const {
  engine::RectTransform* canvas = Canvas();
  if (!canvas || !_rectTransform) return {0, 0};
  engine::Rect c = canvas->GetRect(), r = _rectTransform->GetRect();
  engine::Vector3 s = canvas->LossyScale();
  return {s.x * (c.width - (r.x + r.width)), s.y * (c.height - (r.y + r.height))};
}

void SwipePivotControl::Awake() { _rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void SwipePivotControl::Start() {
  if (!_rectTransform) return;
  engine::Vector2 limit = RectLimit();
  engine::Vector3 p = _rectTransform->Position();
  // The limit is applied last, so a panel wider than the canvas, whose limit is negative, ends at
  // that limit rather than at 0.
  p.x = std::min(std::max(p.x, 0.0f), limit.x);
  p.y = std::min(std::max(p.y, 0.0f), limit.y);
  _rectTransform->SetPosition(p);
}

bool SwipePivotControl::IsTarget() const {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  engine::PointerEventData data;
  engine::Vector3 mouse = engine::Input::MousePosition();
  data.position = {mouse.x, mouse.y};
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  if (hits.empty() || !hits.front().gameObject) return false;
  // Only the front hit counts, so a panel covered by something else is not grabbed; walking up the
  // parents lets a hit on a child count as the panel.
  for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->Parent())
    if (t == transform()) return true;
  return false;
}

void SwipePivotControl::Update() {
  if (!_rectTransform) return;
  if (engine::Input::GetMouseButtonDown(0) && IsTarget()) {
    engine::Vector3 mouse = engine::Input::MousePosition();
    _lastPivotPos = {mouse.x, mouse.y};
    _isDrug = true;
  }
  if (engine::Input::GetMouseButton(0)) {
    if (_isDrug) Drag();
  } else {
    _isDrug = false;
  }
}

void SwipePivotControl::Drag() {
  transform()->SetAsLastSibling();
  const float threshold = DragThreshold();
  engine::Vector2 limit = RectLimit();
  engine::Vector3 mouse = engine::Input::MousePosition();
  engine::Vector3 p = _rectTransform->Position();
  float dx = _lastPivotPos.x - mouse.x;
  // The difference is old minus new, so moving right makes it negative. On a 1920 by 1080 screen
  // the threshold is 378: a press at x 500 throws right once the mouse passes 878.
  if (dx < -threshold) {
    p.x = limit.x;
    _lastPivotPos.x = mouse.x;
  } else if (dx > threshold) {
    p.x = 0;
    _lastPivotPos.x = mouse.x;
  }
  float dy = _lastPivotPos.y - mouse.y;
  if (dy < -threshold) {
    p.y = limit.y;
    _lastPivotPos.y = mouse.y;
  } else if (dy > threshold) {
    p.y = 0;
    _lastPivotPos.y = mouse.y;
  }
  _rectTransform->SetPosition(p);
}
