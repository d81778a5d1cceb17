/*
 * Combines a self-placing fitter with the layout element interfaces, with m_LayoutBehavior telling
 * which role is on. The event hooks through which LayoutBase would call UpdateRect are overridden
 * here, leaving enabling and direct calls to run it. Derived classes override the calculation
 * hooks to store a size and the minimum getters to report it.
 */
#pragma once
// A fitter that may also report sizes to its parent's layout group (as a
// layout element) instead of, or besides, placing its own rect. Its own
// size changes only recompute what it reports.
#include "engine/ui/LayoutInterfaces.h"
#include "framework/ui/LayoutEnums.h"
#include "framework/ui/LayoutSelfControllerBase.h"

namespace ValsetEngine::UI {

class LayoutElementBase : public LayoutSelfControllerBase, public engine::ILayoutElement, public engine::ILayoutIgnorer {
  TW_TYPE(LayoutElementBase, LayoutSelfControllerBase)
 public:
  LayoutElementBase() = default;
  LayoutElementBase(const LayoutElementBase& other)
      : LayoutSelfControllerBase(other),
        engine::ILayoutElement(other),
        engine::ILayoutIgnorer(other),
        m_LayoutBehavior(other.m_LayoutBehavior) {}

  // By default the element places itself and IgnoreLayout returns true. The values are bits, so 3
  // turns on both roles.
  eLayoutBehavior m_LayoutBehavior = eLayoutBehavior::SelfController;

  bool IsSelfController() const { return HasFlag(m_LayoutBehavior, eLayoutBehavior::SelfController); }
  bool IsLayoutElement() const { return HasFlag(m_LayoutBehavior, eLayoutBehavior::LayoutElement); }
  eLayoutBehavior layoutBehavior() const { return m_LayoutBehavior; }
  // Stores the value and nothing more; call UpdateRect or Rebuild afterwards for it to take
  // effect.
  void SetLayoutBehavior(eLayoutBehavior b) { m_LayoutBehavior = b; }

  // Empty on purpose of the override: LayoutBase's versions would run UpdateRect in each layout
  // pass.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  // Also called on a size change of the own rect, not just by a layout pass, so overrides must
  // cope with both.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override;
  float MinHeight() const override;
  float PreferredWidth() const override { return 0; }
  float PreferredHeight() const override { return 0; }
  float FlexibleWidth() const override { return 0; }
  float FlexibleHeight() const override { return 0; }
  int LayoutPriority() const override { return 1; }
  bool IgnoreLayout() const override { return !IsLayoutElement(); }

 protected:
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override {}
  void OnCanvasHierarchyChanged() override {}
};

}  // namespace ValsetEngine::UI
