#pragma once
// Sizes its rect, on the chosen axes, to the screen (in its own units, so
// screen pixels over its world scale) and places it over the screen; as a
// layout element it reports that size.
#include "engine/core/Math.h"
#include "framework/ui/LayoutElementBase.h"

namespace ValsetEngine::UI {

class ScreenSizeFitter : public LayoutElementBase {
  TW_TYPE(ScreenSizeFitter, LayoutElementBase)
 public:
  ScreenSizeFitter() = default;
  ScreenSizeFitter(const ScreenSizeFitter& other) = default;

  eAxis m_Axis = eAxis::Vertical;
  engine::Vector2 m_ControledSize{0, 0};
  engine::Vector2 m_LayoutMinSize{0, 0};

  eAxis axis() const { return m_Axis; }
  void SetAxis(eAxis a) { m_Axis = a; }
  engine::Vector2 layoutMinSize() const { return m_LayoutMinSize; }
  void SetLayoutMinSize(engine::Vector2 v) { m_LayoutMinSize = v; }

  void UpdateRect() override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override;
  float MinHeight() const override;
};

}  // namespace ValsetEngine::UI
