#pragma once
// Sizes its own rect to its content along each axis: the content's minimum
// size, that minimum raised to the parent's size (MinSizeExpanded), or the
// preferred size, keeping the anchors.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace ValsetEngine::UI {

class ContentSizeFitterEx : public engine::UIBehaviour, public engine::ILayoutSelfController {
  TW_TYPE(ContentSizeFitterEx, engine::UIBehaviour)
 public:
  TW_NESTED_ENUM(FitMode, Unconstrained, MinSize, MinSizeExpanded, PreferredSize)

  ContentSizeFitterEx() = default;
  ContentSizeFitterEx(const ContentSizeFitterEx& other)
      : engine::UIBehaviour(other),
        engine::ILayoutSelfController(other),
        m_HorizontalFit(other.m_HorizontalFit),
        m_VerticalFit(other.m_VerticalFit) {}

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void SetHorizontalFit(FitMode m);
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetDirty();
  void HandleSelfFittingAlongAxis(int axis);
  engine::RectTransform* rect();

  engine::Ptr<engine::RectTransform> m_Rect;
  engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace ValsetEngine::UI
