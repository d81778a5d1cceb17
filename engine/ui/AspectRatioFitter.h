#pragma once
// Keeps its rect at an aspect ratio (width / height): one side follows the
// other, or the rect fits inside (or covers) its parent.
#include "engine/core/Enum.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

TW_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
  TW_TYPE(AspectRatioFitter, UIBehaviour)
 public:
  AspectRatioFitter() = default;
  AspectRatioFitter(const AspectRatioFitter& other);

  AspectMode GetAspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode m);
  float AspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float r);

  void SetLayoutHorizontal() override { UpdateRect(); }
  void SetLayoutVertical() override { UpdateRect(); }
  // Applies the ratio now.
  void UpdateRect();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  void SetDirty();
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
  DrivenRectTransformTracker tracker_;
  bool updating_ = false;
};

}  // namespace engine
