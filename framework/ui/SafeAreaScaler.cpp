/*
 * Starts each axis at a full share of 1, takes off the inset of each padded side as a fraction of
 * the screen, and applies the one chosen share to both x and y scale, keeping z.
 */
#include "framework/ui/SafeAreaScaler.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(SafeAreaScaler, "ValsetEngine.UI.SafeAreaScaler") {
  TW_FIELD(m_Padding);
  TW_FIELD(m_Axis);
}

void SafeAreaScaler::UpdateRect() {
  if (!IsActive()) return;
  m_Tracker.Clear();
  float w = ScreenWidth(), h = ScreenHeight();
  engine::Rect safe = engine::Screen::SafeArea();
  float v = 1, hr = 1;
  if (HasFlag(m_Padding, ePadding::Top)) v = 1 - (h - (safe.height + safe.y)) / h;
  if (HasFlag(m_Padding, ePadding::Right)) hr = 1 - (w - (safe.width + safe.x)) / w;
  if (HasFlag(m_Padding, ePadding::Bottom)) v -= safe.y / h;
  if (HasFlag(m_Padding, ePadding::Left)) hr -= safe.x / w;
  // On a screen 2000 high with 100 cut off at top and bottom, v is 0.9; with the full width safe
  // hr is 1, so Bigger picks 1.
  float s = m_Axis == eAxis::Vertical ? v : m_Axis == eAxis::Horizontal ? hr : (hr > v ? hr : v);
  engine::RectTransform* self = rect();
  if (!self) return;
  Drive(self, engine::DrivenTransformProperties::ScaleX | engine::DrivenTransformProperties::ScaleY);
  self->SetLocalScale({s, s, self->LocalScale().z});
}

}  // namespace ValsetEngine::UI
