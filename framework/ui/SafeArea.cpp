/*
 * Turns the screen's safe area into one inset per side and writes the insets as the rect's
 * anchors, in fractions of the parent's size. UpdateRect clears the tracker first, then drives the
 * axes that have a padded side, and finally writes size and anchors together inside Locked.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(SafeArea, "ValsetEngine.UI.SafeArea") { TW_FIELD(m_Padding); }

void SafeArea::UpdateRect() {
  if (!IsActive()) return;
  m_Tracker.Clear();
  float w = ScreenWidth(), h = ScreenHeight();
  engine::Rect safe = engine::Screen::SafeArea();
  float top = HasFlag(m_Padding, ePadding::Top) ? h - (safe.height + safe.y) : 0;
  float right = HasFlag(m_Padding, ePadding::Right) ? w - (safe.width + safe.x) : 0;
  float bottom = HasFlag(m_Padding, ePadding::Bottom) ? safe.y : 0;
  float left = HasFlag(m_Padding, ePadding::Left) ? safe.x : 0;
  engine::RectTransform* self = rect();
  auto* parent = self ? dynamic_cast<engine::RectTransform*>(self->Parent()) : nullptr;
  if (!parent) return;
  float pw = parent->GetRect().width, ph = parent->GetRect().height;
  // The anchors are divided by these sizes, so nothing is written while the parent has no area.
  if (pw == 0 || ph == 0) return;
  using P = engine::DrivenTransformProperties;
  engine::Vector2 size = self->SizeDelta();
  if (HasFlag(m_Padding, ePadding::Top) || HasFlag(m_Padding, ePadding::Bottom)) {
    Drive(self, P::SizeDeltaY | P::AnchoredPositionY | P::AnchorMinY | P::AnchorMaxY);
    size.y = 0;
  }
  if (HasFlag(m_Padding, ePadding::Left) || HasFlag(m_Padding, ePadding::Right)) {
    Drive(self, P::AnchoredPositionX | P::SizeDeltaX | P::AnchorMinX | P::AnchorMaxX);
    size.x = 0;
  }
  Locked([&] {
    self->SetSizeDelta(size);
    self->SetAnchoredPosition(self->AnchoredPosition());
    // For a parent 2000 high with insets of 100 below and 60 above, the y anchors become 0.05 and
    // 0.97. An axis without a padded side gets 0 and 1.
    self->SetAnchorMin({left / pw, bottom / ph});
    self->SetAnchorMax({(pw - right) / pw, (ph - top) / ph});
  });
}

}  // namespace ValsetEngine::UI
