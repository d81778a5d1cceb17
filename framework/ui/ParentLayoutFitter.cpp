/*
 * Copies a layout group's rect size to the element, or reports it as a minimum size. UpdateRect
 * does the first and stops when the LayoutElement flag is set; the calculation hooks store the
 * size that the minimum getters return. Both paths read m_ParentGroup, which is assigned and not
 * searched for.
 */
#include "framework/ui/ParentLayoutFitter.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ParentLayoutFitter, "ValsetEngine.UI.ParentLayoutFitter") {
  TW_FIELD(m_Axis);
  TW_FIELD(m_LayoutMinSize);
  TW_FIELD(m_ParentGroup);
}

void ParentLayoutFitter::UpdateRect() {
  engine::HorizontalOrVerticalLayoutGroup* group = m_ParentGroup.Get();
  if (IsLayoutElement() || !group || !IsActive()) return;
  // Cleared before driving again, so an axis that no longer qualifies is not left recorded.
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  engine::Rect gr = group->rectTransform()->GetRect();
  engine::Vector2 s = self->SizeDelta();
  // An axis the group controls or expands is left to the group. For a 400 by 300 group with
  // Vertical alone, a size delta of (120, 50) becomes (120, 300).
  if (HasFlag(m_Axis, eAxis::Vertical) && !group->childControlHeight && !group->childForceExpandHeight) {
    s.y = gr.height;
    Drive(self, engine::DrivenTransformProperties::SizeDeltaY);
  }
  if (HasFlag(m_Axis, eAxis::Horizontal) && !group->childControlWidth && !group->childForceExpandWidth) {
    s.x = gr.width;
    Drive(self, engine::DrivenTransformProperties::SizeDeltaX);
  }
  if (Differs(s, self->SizeDelta())) {
    m_DimensionLocked = true;
    self->SetSizeDelta(s);
    m_DimensionLocked = false;
  }
}

// Without a group the last stored width stays.
void ParentLayoutFitter::CalculateLayoutInputHorizontal() {
  if (m_ParentGroup) m_ControledSize.x = m_ParentGroup->rectTransform()->GetRect().width;
}

void ParentLayoutFitter::CalculateLayoutInputVertical() {
  if (m_ParentGroup) m_ControledSize.y = m_ParentGroup->rectTransform()->GetRect().height;
}

// An axis that is not chosen reports the fixed m_LayoutMinSize instead: with Vertical alone, the
// width comes from there and the height from the group.
float ParentLayoutFitter::MinWidth() const {
  return HasFlag(m_Axis, eAxis::Horizontal) ? m_ControledSize.x : m_LayoutMinSize.x;
}

float ParentLayoutFitter::MinHeight() const {
  return HasFlag(m_Axis, eAxis::Vertical) ? m_ControledSize.y : m_LayoutMinSize.y;
}

void ParentLayoutFitter::OnCloned(const engine::CloneMap& map) {
  LayoutElementBase::OnCloned(map);
  engine::Retarget(m_ParentGroup, map);
}

}  // namespace ValsetEngine::UI
