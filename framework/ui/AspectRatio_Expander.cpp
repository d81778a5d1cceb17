/*
 * Offsets a rect by margins that follow the screen's aspect ratio. UpdateRect turns width over
 * height into a position t within the ratio range, then uses the same t in both margin ranges.
 */
#include "framework/ui/AspectRatio_Expander.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ValUtil.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(AspectRatio_Expander, "ValsetEngine.UI.AspectRatio_Expander") {
  TW_FIELD(m_Padding);
  TW_FIELD(m_MarginRangeX);
  TW_FIELD(m_MarginRangeY);
  TW_FIELD(m_AspectRatioRange);
}

void AspectRatio_Expander::UpdateRect() {
  if (IsLayoutElement() || !IsActive()) return;
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  // Starts from the current position, so an axis with no flag set keeps its value.
  engine::Vector2 p = self->AnchoredPosition();
  // An undefined ratio counts as the range's end.
  float t = ValUtil::Round_0(m_AspectRatioRange.Ratio(ScreenWidth() / ScreenHeight()), 1.0f);
  using P = engine::DrivenTransformProperties;
  if (HasFlag(m_Padding, ePadding::Left)) {
    p.x = m_MarginRangeX.Lerp(t);
    Drive(self, P::AnchoredPositionX);
  }
  // Applied after Left, so with both flags set the negative margin stands. Bottom overrides Top in
  // the same way.
  if (HasFlag(m_Padding, ePadding::Right)) {
    p.x = -m_MarginRangeX.Lerp(t);
    Drive(self, P::AnchoredPositionX);
  }
  if (HasFlag(m_Padding, ePadding::Top)) {
    p.y = m_MarginRangeY.Lerp(t);
    Drive(self, P::AnchoredPositionY);
  }
  if (HasFlag(m_Padding, ePadding::Bottom)) {
    p.y = -m_MarginRangeY.Lerp(t);
    Drive(self, P::AnchoredPositionY);
  }
  if (Differs(p, self->AnchoredPosition())) self->SetAnchoredPosition(p);
}

}  // namespace ValsetEngine::UI
