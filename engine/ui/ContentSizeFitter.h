/*
 * Declares a layout self-controller that treats its two axes separately: each has its own fit
 * mode, and one tracker member serves both. Both setters and both layout passes can be called for
 * one axis without touching the other's mode.
 */
#pragma once
// Sizes its own rect to its content's minimum or preferred size, per axis,
// keeping the anchors.
#include "engine/core/Enum.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

TW_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
  TW_TYPE(ContentSizeFitter, UIBehaviour)
 public:
  ContentSizeFitter() = default;
  // Declaring this suppresses the implicit move constructor, so constructing from a temporary
  // copies too.
  ContentSizeFitter(const ContentSizeFitter& other);

  FitMode HorizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode m);
  FitMode VerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void HandleSelfFittingAlongAxis(int axis);
  void SetDirty();

  // Neither axis asks for a fit until a mode is set.
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  DrivenRectTransformTracker tracker_;
};

}  // namespace engine
