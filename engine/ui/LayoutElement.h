/*
 * Stores its answers to the layout queries as plain fields, so reading one costs nothing and needs
 * no calculation pass first. Changes go through setters that share Set and SetDirty, which keeps a
 * layout request tied to each real change.
 */
#pragma once
// Sizes for the parent's layout group, set by hand (-1: not set), with a
// priority over the sizes that graphics report (theirs is 0); or, with
// ignoreLayout, leaves its object out of the parent's layout.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
  TW_TYPE(LayoutElement, UIBehaviour)
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement& other) = default;

  // Both passes are empty because the sizes are stored, not worked out from content or children.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return minWidth_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return layoutPriority_; }
  // A layout group reads this only while the component is active and enabled, so disabling it
  // brings the object back into the layout.
  bool IgnoreLayout() const override { return ignoreLayout_; }

  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  void SetLayoutPriority(int v);
  void SetIgnoreLayout(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  // The field must be one of this object's own, as the layout is marked for this object's rect.
  void Set(float& field, float v);
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine
