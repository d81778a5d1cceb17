/*
 * Reports the element's current rect as its minimum size and turns size changes into a
 * recalculation of the reported values.
 */
#include "framework/ui/LayoutElementBase.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(LayoutElementBase, "ValsetEngine.UI.LayoutElementBase") { TW_FIELD(m_LayoutBehavior); }

float LayoutElementBase::MinWidth() const { return rectTransform() ? rectTransform()->GetRect().width : 0; }
float LayoutElementBase::MinHeight() const { return rectTransform() ? rectTransform()->GetRect().height : 0; }

// Calls UIBehaviour directly, passing over LayoutBase's handler, so UpdateRect does not run here.
// The two calculations are virtual, so a derived fitter's own versions run.
void LayoutElementBase::OnRectTransformDimensionsChange() {
  engine::UIBehaviour::OnRectTransformDimensionsChange();
  CalculateLayoutInputHorizontal();
  CalculateLayoutInputVertical();
}

}  // namespace ValsetEngine::UI
