/*
 * Runs the expander's own placement, then scales the targets by m_ControledSize over the range
 * maximum: 30 of 40 gives 0.75. That size is set by the CalculateLayoutInput methods, not by
 * UpdateRect. The scaling is skipped for a layout element or an inactive object.
 */
#include "framework/ui/SafeArea_Expander_Scaler.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(SafeArea_Expander_Scaler, "ValsetEngine.UI.SafeArea_Expander_Scaler") {
  TW_FIELD(m_ScalingTarget);
  TW_FIELD(m_ScaleAxis);
}

void SafeArea_Expander_Scaler::UpdateRect() {
  SafeArea_Expander::UpdateRect();
  if (IsLayoutElement() || !IsActive()) return;
  float r = m_ScaleAxis == eAxis::Horizontal ? m_ControledSize.x / static_cast<float>(m_MarginRangeX.Max)
                                             : m_ControledSize.y / static_cast<float>(m_MarginRangeY.Max);
  for (auto& t : m_ScalingTarget)
    if (t) t->SetLocalScale({r, r, r});
}

void SafeArea_Expander_Scaler::OnCloned(const engine::CloneMap& map) {
  SafeArea_Expander::OnCloned(map);
  for (auto& t : m_ScalingTarget) engine::Retarget(t, map);
}

}  // namespace ValsetEngine::UI
