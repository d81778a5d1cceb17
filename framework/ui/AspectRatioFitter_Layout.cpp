/*
 * Derives one side of a rect from the other and offers the result in two ways. CalculateImpl
 * stores the derived side in m_ControledWidthOrHeight, UpdateRect writes it to the rect, and
 * MinWidth and MinHeight report it. The getters do not recompute, so CalculateImpl has to run
 * first after a change of size, mode or ratio.
 */
#include "framework/ui/AspectRatioFitter_Layout.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(AspectRatioFitter_Layout, "ValsetEngine.UI.AspectRatioFitter_Layout") {
  TW_FIELD(m_AspectMode);
  TW_FIELD(m_AspectRatio);
  TW_FIELD(m_BrotherLayout);
}

void AspectRatioFitter_Layout::CalculateImpl() {
  engine::RectTransform* self = rect();
  if (!self) return;
  engine::Rect r = self->GetRect();
  // With a ratio of 2, a width of 200 gives a height of 100; in the other mode a height of 100
  // gives a width of 200.
  if (m_AspectMode == eAxis::WidthControlsHeight) m_ControledWidthOrHeight = r.width / m_AspectRatio;
  if (m_AspectMode == eAxis::HeightControlsWidth) m_ControledWidthOrHeight = r.height * m_AspectRatio;
}

void AspectRatioFitter_Layout::UpdateRect() {
  if (IsLayoutElement() || !IsActive()) return;
  // Cleared before driving, so a side driven under an earlier mode does not stay marked.
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  Locked([&] {
    CalculateImpl();
    if (m_AspectMode == eAxis::HeightControlsWidth) {
      Drive(self, engine::DrivenTransformProperties::SizeDeltaX);
      self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_ControledWidthOrHeight);
    } else if (m_AspectMode == eAxis::WidthControlsHeight) {
      Drive(self, engine::DrivenTransformProperties::SizeDeltaY);
      self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_ControledWidthOrHeight);
    }
  });
}

float AspectRatioFitter_Layout::MinWidth() const {
  if (m_AspectMode == eAxis::HeightControlsWidth) return m_ControledWidthOrHeight;
  return m_BrotherLayout ? m_BrotherLayout->MinWidth() : 0.0f;
}

float AspectRatioFitter_Layout::MinHeight() const {
  if (m_AspectMode == eAxis::WidthControlsHeight) return m_ControledWidthOrHeight;
  return m_BrotherLayout ? m_BrotherLayout->MinHeight() : 0.0f;
}

void AspectRatioFitter_Layout::OnCloned(const engine::CloneMap& map) {
  LayoutElementBase::OnCloned(map);
  engine::Retarget(m_BrotherLayout, map);
}

}  // namespace ValsetEngine::UI
