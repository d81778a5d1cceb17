/*
 * Sizes the rect from a default size, scaled by one factor when a parent is set, then lets the
 * base class derive its controlled side. The factor stays in m_ControledRatio, which the minimum
 * getters use when neither the aspect mode nor a brother layout decides.
 */
#include "framework/ui/AspectRatioFitter_Layout_MinSize.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(AspectRatioFitter_Layout_MinSize, "ValsetEngine.UI.AspectRatioFitter_Layout_MinSize") {
  TW_FIELD(m_DefaultMinSize);
  TW_FIELD(m_ParentTransform);
  TW_FIELD(m_ControledRatio);
}

void AspectRatioFitter_Layout_MinSize::CalculateImpl() {
  engine::RectTransform* self = rect();
  if (!self) return;
  if (engine::RectTransform* parent = m_ParentTransform.Get()) {
    engine::Vector2 s = self->SizeDelta();
    engine::Rect pr = parent->GetRect();
    if (m_DefaultMinSize.x > pr.width) s.x = pr.width;
    if (m_DefaultMinSize.y > pr.height) s.y = pr.height;
    // The smaller factor keeps the proportions. A default of 400 x 200 in a 200 x 150 parent gives
    // min(0.5, 0.75) = 0.5, so the size is 200 x 100.
    m_ControledRatio = std::min(s.x / m_DefaultMinSize.x, s.y / m_DefaultMinSize.y);
    self->SetSizeDelta(m_ControledRatio * m_DefaultMinSize);
  } else {
    self->SetSizeDelta(m_DefaultMinSize);
  }
  // Must come last: the base reads the rect that was just resized.
  AspectRatioFitter_Layout::CalculateImpl();
}

float AspectRatioFitter_Layout_MinSize::MinWidth() const {
  if (m_AspectMode == eAxis::HeightControlsWidth) return m_ControledWidthOrHeight;
  if (m_BrotherLayout) return m_BrotherLayout->MinWidth();
  return m_DefaultMinSize.x * m_ControledRatio;
}

float AspectRatioFitter_Layout_MinSize::MinHeight() const {
  if (m_AspectMode == eAxis::WidthControlsHeight) return m_ControledWidthOrHeight;
  if (m_BrotherLayout) return m_BrotherLayout->MinHeight();
  return m_DefaultMinSize.y * m_ControledRatio;
}

void AspectRatioFitter_Layout_MinSize::OnCloned(const engine::CloneMap& map) {
  AspectRatioFitter_Layout::OnCloned(map);
  engine::Retarget(m_ParentTransform, map);
}

}  // namespace ValsetEngine::UI
