#pragma once
// A fitter that records which values of its rect it drives.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "framework/ui/LayoutBase.h"

namespace ValsetEngine::UI {

class LayoutSelfControllerBase : public LayoutBase {
  TW_TYPE(LayoutSelfControllerBase, LayoutBase)
 public:
  LayoutSelfControllerBase() = default;
  // A copy drives nothing until it runs.
  LayoutSelfControllerBase(const LayoutSelfControllerBase& other) : LayoutBase(other) {}

  const engine::DrivenRectTransformTracker& Tracker() const { return m_Tracker; }

 protected:
  void OnDisable() override;
  void Drive(engine::RectTransform* target, engine::DrivenTransformProperties properties) {
    m_Tracker.Add(this, target, properties);
  }

  engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace ValsetEngine::UI
