#pragma once
// Keeps one side of its rect at m_AspectRatio of the other (width = height
// × ratio, or height = width ÷ ratio), and reports the controlled side as
// its minimum size (the other from m_BrotherLayout when set).
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/ui/LayoutElementBase.h"

namespace engine {
class LayoutGroup;
}

namespace ValsetEngine::UI {

class AspectRatioFitter_Layout : public LayoutElementBase {
  TW_TYPE(AspectRatioFitter_Layout, LayoutElementBase)
 public:
  TW_NESTED_ENUM(eAxis, None, WidthControlsHeight, HeightControlsWidth)

  AspectRatioFitter_Layout() = default;
  AspectRatioFitter_Layout(const AspectRatioFitter_Layout& other) = default;

  eAxis m_AspectMode = eAxis::None;
  float m_AspectRatio = 1;
  engine::Ptr<engine::LayoutGroup> m_BrotherLayout;
  float m_ControledWidthOrHeight = 0;

  eAxis aspectMode() const { return m_AspectMode; }
  void SetAspectMode(eAxis m) { m_AspectMode = m; }
  float aspectRatio() const { return m_AspectRatio; }
  void SetAspectRatio(float r) { m_AspectRatio = r; }
  engine::LayoutGroup* brotherLayout() const { return m_BrotherLayout.Get(); }
  void SetBrotherLayout(engine::LayoutGroup* g) { m_BrotherLayout = g; }

  void UpdateRect() override;
  void CalculateLayoutInputHorizontal() override { CalculateImpl(); }
  void CalculateLayoutInputVertical() override { CalculateImpl(); }
  float MinWidth() const override;
  float MinHeight() const override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  virtual void CalculateImpl();
};

}  // namespace ValsetEngine::UI
