/*
 * Works in one of two ways. On its own, UpdateRect sets the rect's size and position directly; as
 * a layout element it leaves the rect alone, and the CalculateLayoutInput methods supply the size
 * that MinWidth and MinHeight report.
 */
#include "framework/ui/ScreenSizeFitter.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ScreenSizeFitter, "ValsetEngine.UI.ScreenSizeFitter") {
  TW_FIELD(m_Axis);
  TW_FIELD(m_LayoutMinSize);
}

void ScreenSizeFitter::UpdateRect() {
  if (IsLayoutElement() || !IsActive()) return;
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  engine::Vector2 s = self->SizeDelta();
  engine::Vector3 q = self->Position();
  engine::Vector3 scale = self->LossyScale();
  using P = engine::DrivenTransformProperties;
  if (HasFlag(m_Axis, eAxis::Vertical)) {
    // A screen height of 1080 at a world scale of 0.5 needs 2160 local units.
    s.y = ScreenHeight() / scale.y;
    q.y = s.y * self->Pivot().y;
    Drive(self, P::AnchoredPositionY | P::SizeDeltaY);
  }
  if (HasFlag(m_Axis, eAxis::Horizontal)) {
    s.x = ScreenWidth() / scale.x;
    q.x = s.x * self->Pivot().x;
    Drive(self, P::AnchoredPositionX | P::SizeDeltaX);
  }
  // Both values are written when either one differs. m_DimensionLocked stays set across the two
  // writes, so code they trigger at once can see that the change comes from here.
  if (Differs(s, self->SizeDelta()) || Differs(q, self->Position())) {
    m_DimensionLocked = true;
    self->SetSizeDelta(s);
    self->SetPosition(q);
    m_DimensionLocked = false;
  }
}

void ScreenSizeFitter::CalculateLayoutInputHorizontal() {
  if (engine::RectTransform* self = rect()) m_ControledSize.x = ScreenWidth() / self->LossyScale().x;
}

void ScreenSizeFitter::CalculateLayoutInputVertical() {
  if (engine::RectTransform* self = rect()) m_ControledSize.y = ScreenHeight() / self->LossyScale().y;
}

float ScreenSizeFitter::MinWidth() const {
  // The size is computed for both axes, so the axis choice is applied here; an axis that is not
  // fitted reports its configured minimum.
  return HasFlag(m_Axis, eAxis::Horizontal) ? m_ControledSize.x : m_LayoutMinSize.x;
}

float ScreenSizeFitter::MinHeight() const {
  return HasFlag(m_Axis, eAxis::Vertical) ? m_ControledSize.y : m_LayoutMinSize.y;
}

}  // namespace ValsetEngine::UI
