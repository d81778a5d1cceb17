/*
 * Maps safe-area insets through the margin ranges to two separate results. UpdateRect places the
 * rect, using the inset of each side it handles on its own. The CalculateLayoutInput methods use
 * the total inset of an axis and store the margin in m_ControledSize, which MinWidth and MinHeight
 * return. Neither path calls the other, so the reported size is as old as the last
 * CalculateLayoutInput call.
 */
#include "framework/ui/SafeArea_Expander.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TransformExtensions.h"
#include "framework/core/ValUtil.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(SafeArea_Expander, "ValsetEngine.UI.SafeArea_Expander") {
  TW_FIELD(m_Padding);
  TW_FIELD(m_MarginRangeX);
  TW_FIELD(m_MarginRangeY);
  TW_FIELD(m_SafeAreaMarginLimit);
}

// An inset of 30 against a limit of 120 gives 0.75. An inset and a limit that are both 0 make 0/0,
// which ModifyNaN replaces.
float SafeArea_Expander::Closeness(float inset, float limit) {
  return ValUtil::ModifyNaN(1 - ValUtil::Round(inset / limit, 0.0f, 1.0f), 0);
}

void SafeArea_Expander::UpdateRect() {
  if (!IsActive()) return;
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  engine::Rect safe = engine::Screen::SafeArea();
  engine::Vector2 limit = m_SafeAreaMarginLimit;
  engine::Vector2 pivot = self->Pivot();
  engine::Vector2 p = self->AnchoredPosition();
  using P = engine::DrivenTransformProperties;
  auto apply = [&] {
    if (Differs(p, self->AnchoredPosition())) self->SetAnchoredPosition(p);
  };
  if (HasFlag(m_Padding, ePadding::Left)) {
    float m = m_MarginRangeX.Lerp(Closeness(safe.x, limit.x));
    // A margin of 40 with a pivot of 0.25 gives 10 on a stretched rect and 30 on any other.
    p.x = TransformExtensions::IsStretchX(self) ? m * pivot.x : m * (1 - pivot.x);
    apply();
    Drive(self, P::AnchoredPositionX);
  }
  if (HasFlag(m_Padding, ePadding::Right)) {
    // The right-hand side keeps clear of the right inset.
    float rightInset = ScreenWidth() - (safe.x + safe.width);
    float m = m_MarginRangeX.Lerp(Closeness(rightInset, limit.x));
    // The pivot weights mirror those of the left side. With both sides padded, this later
    // assignment decides the final x.
    p.x = TransformExtensions::IsStretchX(self) ? m * (1 - pivot.x) : m * pivot.x;
    apply();
    Drive(self, P::AnchoredPositionX);
  }
  if (HasFlag(m_Padding, ePadding::Bottom)) {
    float m = m_MarginRangeY.Lerp(Closeness(safe.y, limit.y));
    p.y = TransformExtensions::IsStretchY(self) ? m * pivot.y : m * (1 - pivot.y);
    apply();
    Drive(self, P::AnchoredPositionY);
  }
}

void SafeArea_Expander::CalculateLayoutInputHorizontal() {
  if (!HasFlag(m_Padding, ePadding::Left) && !HasFlag(m_Padding, ePadding::Right)) {
    m_ControledSize.x = 0;
    return;
  }
  float t = 1 - ValUtil::Round((ScreenWidth() - engine::Screen::SafeArea().width) / m_SafeAreaMarginLimit.x, 0.0f, 1.0f);
  // With a limit of 0 and no inset the ratio is 0/0, and the full maximum is reported, whereas
  // Closeness answers 0 for the same input.
  m_ControledSize.x = ValUtil::IsNaN(t) ? static_cast<float>(m_MarginRangeX.Max) : m_MarginRangeX.Lerp(t);
}

void SafeArea_Expander::CalculateLayoutInputVertical() {
  if (!HasFlag(m_Padding, ePadding::Top) && !HasFlag(m_Padding, ePadding::Bottom)) {
    m_ControledSize.y = 0;
    return;
  }
  float t =
      1 - ValUtil::Round((ScreenHeight() - engine::Screen::SafeArea().height) / m_SafeAreaMarginLimit.y, 0.0f, 1.0f);
  m_ControledSize.y = ValUtil::IsNaN(t) ? static_cast<float>(m_MarginRangeY.Max) : m_MarginRangeY.Lerp(t);
}

}  // namespace ValsetEngine::UI
