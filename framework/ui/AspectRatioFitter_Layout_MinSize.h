#pragma once
// An aspect fitter that starts from m_DefaultMinSize and shrinks it, keeping
// its proportions, into the parent's rect where it does not fit.
#include "engine/core/Math.h"
#include "framework/ui/AspectRatioFitter_Layout.h"

namespace ValsetEngine::UI {

class AspectRatioFitter_Layout_MinSize : public AspectRatioFitter_Layout {
  TW_TYPE(AspectRatioFitter_Layout_MinSize, AspectRatioFitter_Layout)
 public:
  AspectRatioFitter_Layout_MinSize() = default;
  AspectRatioFitter_Layout_MinSize(const AspectRatioFitter_Layout_MinSize& other) = default;

  engine::Vector2 m_DefaultMinSize{0, 0};
  engine::Ptr<engine::RectTransform> m_ParentTransform;
  float m_ControledRatio = 1;

  engine::Vector2 defaultMinSize() const { return m_DefaultMinSize; }
  void SetDefaultMinSize(engine::Vector2 v) { m_DefaultMinSize = v; }
  engine::RectTransform* parentTransform() const { return m_ParentTransform.Get(); }
  void SetParentTransform(engine::RectTransform* t) { m_ParentTransform = t; }

  float MinWidth() const override;
  float MinHeight() const override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void CalculateImpl() override;
};

}  // namespace ValsetEngine::UI
