#pragma once
// Sizes its rect, on the chosen axes, to the rect of a layout group (one
// that neither controls nor expands its children on that axis), and reports
// that size to a layout group.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/ui/LayoutElementBase.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
}

namespace ValsetEngine::UI {

class ParentLayoutFitter : public LayoutElementBase {
  TW_TYPE(ParentLayoutFitter, LayoutElementBase)
 public:
  ParentLayoutFitter() = default;
  ParentLayoutFitter(const ParentLayoutFitter& other) = default;

  eAxis m_Axis = eAxis::Vertical;
  engine::Vector2 m_LayoutMinSize{0, 0};
  engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> m_ParentGroup;
  engine::Vector2 m_ControledSize{0, 0};

  eAxis axis() const { return m_Axis; }
  void SetAxis(eAxis a) { m_Axis = a; }
  engine::Vector2 layoutMinSize() const { return m_LayoutMinSize; }
  void SetLayoutMinSize(engine::Vector2 v) { m_LayoutMinSize = v; }
  engine::HorizontalOrVerticalLayoutGroup* parentGroup() const { return m_ParentGroup.Get(); }
  void SetParentGroup(engine::HorizontalOrVerticalLayoutGroup* g) { m_ParentGroup = g; }

  void UpdateRect() override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override;
  float MinHeight() const override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ValsetEngine::UI
