#pragma once
// A safe-area expander that also scales its targets by its margin's share
// of the margin range's maximum.
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/ui/SafeArea_Expander.h"

namespace ValsetEngine::UI {

class SafeArea_Expander_Scaler : public SafeArea_Expander {
  TW_TYPE(SafeArea_Expander_Scaler, SafeArea_Expander)
 public:
  SafeArea_Expander_Scaler() = default;
  SafeArea_Expander_Scaler(const SafeArea_Expander_Scaler& other) = default;

  std::vector<engine::Ptr<engine::RectTransform>> m_ScalingTarget;
  eAxis m_ScaleAxis = eAxis::Vertical;

  const std::vector<engine::Ptr<engine::RectTransform>>& scalingTarget() const { return m_ScalingTarget; }
  void SetScalingTarget(std::vector<engine::Ptr<engine::RectTransform>> t) { m_ScalingTarget = std::move(t); }
  eAxis scaleAxis() const { return m_ScaleAxis; }
  void SetScaleAxis(eAxis a) { m_ScaleAxis = a; }

  void UpdateRect() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ValsetEngine::UI
