/*
 * Turns fit modes into sizes during the layout pass. A changed mode or enabling only marks the
 * rect for rebuild; the size is written when SetLayoutHorizontal and SetLayoutVertical are called.
 * Both go through one per-axis routine and share one tracker, which the horizontal step empties,
 * so horizontal has to run before vertical.
 */
#include "framework/ui/ContentSizeFitterEx.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ContentSizeFitterEx, "ValsetEngine.UI.ContentSizeFitterEx") {
  // Values are written through the setters, so a changed mode also requests a rebuild.
  t.Field<FitMode>("m_HorizontalFit", [](const ContentSizeFitterEx& f) { return f.m_HorizontalFit; },
                   [](ContentSizeFitterEx& f, FitMode m) { f.SetHorizontalFit(m); });
  t.Field<FitMode>("m_VerticalFit", [](const ContentSizeFitterEx& f) { return f.m_VerticalFit; },
                   [](ContentSizeFitterEx& f, FitMode m) { f.SetVerticalFit(m); });
}

engine::RectTransform* ContentSizeFitterEx::rect() {
  if (!m_Rect) m_Rect = rectTransform();
  return m_Rect.Get();
}

void ContentSizeFitterEx::SetHorizontalFit(FitMode m) {
  if (m == m_HorizontalFit) return;
  m_HorizontalFit = m;
  SetDirty();
}

void ContentSizeFitterEx::SetVerticalFit(FitMode m) {
  if (m == m_VerticalFit) return;
  m_VerticalFit = m;
  SetDirty();
}

void ContentSizeFitterEx::SetDirty() {
  if (IsActive()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect());
}

void ContentSizeFitterEx::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  engine::RectTransform* self = rect();
  // An unconstrained axis leaves before it is tracked, so its size is neither changed nor claimed
  // as driven.
  if (fit == FitMode::Unconstrained || !self) return;
  m_Tracker.Add(this, self,
                axis == 0 ? engine::DrivenTransformProperties::SizeDeltaX : engine::DrivenTransformProperties::SizeDeltaY);
  float size;
  if (fit == FitMode::PreferredSize) {
    size = engine::LayoutUtility::GetPreferredSize(self, axis);
  } else {
    size = engine::LayoutUtility::GetMinSize(self, axis);
    if (fit == FitMode::MinSizeExpanded)
      if (auto* parent = dynamic_cast<engine::RectTransform*>(self->Parent())) {
        // With a minimum of 120, a parent 300 wide gives 300 and one 80 wide gives 120. Without a
        // rect parent the plain minimum stands.
        engine::Rect pr = parent->GetRect();
        size = std::max(size, axis == 0 ? pr.width : pr.height);
      }
  }
  self->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectTransform::Axis::Horizontal
                                            : engine::RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitterEx::SetLayoutHorizontal() {
  // Drops the claims of the last pass for both axes. Clearing in the vertical step instead would
  // lose the claim just made for the width.
  m_Tracker.Clear();
  HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitterEx::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitterEx::OnEnable() {
  engine::UIBehaviour::OnEnable();
  SetDirty();
}

void ContentSizeFitterEx::OnDisable() {
  m_Tracker.Clear();
  // Marks the rect directly, without SetDirty's IsActive condition, so the request does not depend
  // on the active state while disabling.
  engine::LayoutRebuilder::MarkLayoutForRebuild(rect());
  engine::UIBehaviour::OnDisable();
}

}  // namespace ValsetEngine::UI
