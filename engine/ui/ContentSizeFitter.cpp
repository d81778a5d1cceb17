/*
 * Sizes its own rect to the minimum or preferred size of its content, each axis by its own mode.
 * Changes here only queue a rebuild; the sizes are set when layout calls SetLayoutHorizontal and
 * SetLayoutVertical, in that order.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(ContentSizeFitter, "engine.ContentSizeFitter") {
  t.Field<FitMode>("horizontalFit", [](const ContentSizeFitter& f) { return f.horizontalFit_; },
                   [](ContentSizeFitter& f, FitMode m) { f.SetHorizontalFit(m); });
  t.Field<FitMode>("verticalFit", [](const ContentSizeFitter& f) { return f.verticalFit_; },
                   [](ContentSizeFitter& f, FitMode m) { f.SetVerticalFit(m); });
}

// Copies the modes but not the tracker, so the copy starts with nothing driven.
ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      horizontalFit_(other.horizontalFit_),
      verticalFit_(other.verticalFit_) {}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (m == horizontalFit_) return;
  horizontalFit_ = m;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (m == verticalFit_) return;
  verticalFit_ = m;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (IsActive() && rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
  RectTransform* rt = rectTransform();
  // An unconstrained axis keeps its size and is not marked as driven.
  if (fit == FitMode::Unconstrained || !rt) return;
  tracker_.Add(this, rt, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
  // Clears the entries of both axes, so the horizontal step must run first; clearing in the
  // vertical step would drop the width entry just added.
  tracker_.Clear();
  HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  tracker_.Clear();
  UIBehaviour::OnDisable();
  // SetDirty does nothing for an inactive component, so the rebuild is queued directly.
  if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  // Queues another pass, so that a size set from outside is fitted to the content again.
  SetDirty();
}

}  // namespace engine
