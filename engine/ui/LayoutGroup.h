#pragma once
// Base of layout groups: places its active children (those not ignoring
// layout) inside its rect less padding, aligned by childAlignment, and
// reports the sizes they need to its own parent's layout.
//
// A group re-lays-out when its rect, children or settings change; settings
// are plain fields, compared once a frame.
#include <vector>

#include "engine/render/TextStyle.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
  TW_TYPE(LayoutGroup, UIBehaviour)
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }
  int LayoutPriority() const override { return 0; }

  // Queues a rebuild of the layout it belongs to.
  void SetDirty();
  // Marks itself dirty when its children or settings changed since the last
  // look (the UI system asks once a frame).
  void CheckChildren();
  const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;

  // The settings that change the layout, for the per-frame comparison.
  virtual std::vector<float> Settings() const;
  void CollectChildren();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

  std::vector<RectTransform*> rectChildren_;
  DrivenRectTransformTracker tracker_;

 private:
  std::vector<const void*> seenChildren_;
  std::vector<float> seenSettings_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
