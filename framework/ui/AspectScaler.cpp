/*
 * Runs as a per-frame pass in Update, which looks up its own rect and the canvas scaler on first
 * need and keeps them. Each pass works from a copy of ReferenceResolution taken at the start, so
 * storing the new size does not change the ratio used later in that pass.
 */
#include "framework/ui/AspectScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(AspectScaler, "ValsetEngine.UI.AspectScaler") { TW_FIELD(ReferenceResolution); }

void AspectScaler::OnValidate() {
  // Sides of at least 1 keep the first frame's divisions by the reference finite.
  ReferenceResolution.x = std::max(ReferenceResolution.x, 1.0f);
  ReferenceResolution.y = std::max(ReferenceResolution.y, 1.0f);
}

void AspectScaler::Awake() {
  engine::UIBehaviour::Awake();
  OnValidate();
}

void AspectScaler::Update() {
  engine::UIBehaviour::Update();
  if (!rect_) rect_ = rectTransform();
  engine::RectTransform* self = rect_.Get();
  if (!self) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(self->Parent());
  if (!parent) return;  // it fits itself to a rect parent only
  // While no scaler is found the search repeats each frame, and matching falls back to width.
  if (!scaler_) scaler_ = gameObject()->GetComponentInParent<engine::CanvasScaler>();
  engine::Vector2 r = ReferenceResolution;
  engine::Vector2 p(parent->GetRect().width, parent->GetRect().height);
  float m = scaler_ ? scaler_->matchWidthOrHeight : 0.0f;
  engine::Vector2 s;
  // Empty means both sides are zero. The rect then takes the reference size, since a computed zero
  // would become the next reference and be divided by.
  bool empty = p.x * p.x + p.y * p.y == 0;
  if (empty)
    s = r;
  else if (m > 0.5f)
    s = {r.x * p.y / r.y, p.y};
  else
    s = {p.x, r.y * self->GetRect().width / r.x};
  if (!empty) ReferenceResolution = s;
  self->SetSizeDelta(s);
  // Undoes the previous frame's shrink, so the rect returns to full scale once it fits again.
  self->SetLocalScale({1, 1, 1});
  float k = r.y / r.x;
  auto shrink = [&](float f) {
    float v = std::max(f, 0.01f);
    self->SetLocalScale({v, v, v});
  };
  if (m > 0.5f) {
    if (self->GetRect().height > p.y) self->SetSizeDelta(k * s);
    if (self->GetRect().width > p.x && p.x < s.x) shrink(p.x / s.x);
  } else {
    if (self->GetRect().height > p.y && p.y < s.y) shrink(p.y / s.y);
    if (self->GetRect().width > p.x) self->SetSizeDelta(k * s);
  }
}

}  // namespace ValsetEngine::UI
