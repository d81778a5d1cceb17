/*
 * Resizes its own rect to hold a ratio and records the values it drives in a tracker. Setters,
 * enabling, size and parent changes and the layout pass all end in UpdateRect, which works at once
 * instead of queueing a rebuild. Setting a size can report a dimension change back here, so
 * updating_ turns nested calls away.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(AspectRatioFitter, "engine.AspectRatioFitter") {
  t.Field<AspectMode>("aspectMode", [](const AspectRatioFitter& f) { return f.aspectMode_; },
                      [](AspectRatioFitter& f, AspectMode m) { f.SetAspectMode(m); });
  t.Field<float>("aspectRatio", [](const AspectRatioFitter& f) { return f.aspectRatio_; },
                 [](AspectRatioFitter& f, float r) { f.SetAspectRatio(r); });
}

// The tracker and updating_ are not copied, so the copy starts with nothing driven.
AspectRatioFitter::AspectRatioFitter(const AspectRatioFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      aspectMode_(other.aspectMode_),
      aspectRatio_(other.aspectRatio_) {}

void AspectRatioFitter::SetAspectMode(AspectMode m) {
  if (m == aspectMode_) return;
  aspectMode_ = m;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float r) {
  // The lower bound keeps the divisions by the ratio away from zero.
  r = std::clamp(r, 0.001f, 1000.0f);
  if (r == aspectRatio_) return;
  aspectRatio_ = r;
  SetDirty();
}

void AspectRatioFitter::SetDirty() {
  if (IsActive()) UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  RectTransform* rt = rectTransform();
  if (!IsActive() || !rt || updating_) return;
  updating_ = true;
  // Drops what the previous mode drove; with None nothing is added again.
  tracker_.Clear();
  using Axis = RectTransform::Axis;
  Rect r = rt->GetRect();
  switch (aspectMode_) {
    case AspectMode::HeightControlsWidth:
      tracker_.Add(this, rt, DrivenTransformProperties::SizeDeltaX);
      rt->SetSizeWithCurrentAnchors(Axis::Horizontal, r.height * aspectRatio_);
      break;
    case AspectMode::WidthControlsHeight:
      tracker_.Add(this, rt, DrivenTransformProperties::SizeDeltaY);
      rt->SetSizeWithCurrentAnchors(Axis::Vertical, r.width / aspectRatio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      auto* parent = dynamic_cast<RectTransform*>(rt->Parent());
      // Without a parent rect the size stays as it is, but updating_ is still reset below.
      if (!parent) break;
      tracker_.Add(this, rt, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                 DrivenTransformProperties::SizeDelta);
      Vector2 ps(parent->GetRect().width, parent->GetRect().height);
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({1, 1});
      rt->SetAnchoredPosition({0, 0});
      Vector2 sd(0, 0);
      // With the anchors stretched over the parent, the size delta is the difference from the
      // parent's size. For a 200 x 100 parent and ratio 1, fitting sets x to -100 (100 x 100) and
      // enveloping sets y to 100 (200 x 200).
      bool widthLimited = ps.y * aspectRatio_ < ps.x;
      if (widthLimited == (aspectMode_ == AspectMode::FitInParent))
        sd.x = ps.y * aspectRatio_ - ps.x;
      else
        sd.y = ps.x / aspectRatio_ - ps.y;
      rt->SetSizeDelta(sd);
      break;
    }
    default:
      break;
  }
  updating_ = false;
}

void AspectRatioFitter::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

void AspectRatioFitter::OnDisable() {
  tracker_.Clear();
  UIBehaviour::OnDisable();
  // Asked for directly, since SetDirty does nothing once the component is inactive.
  if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void AspectRatioFitter::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  SetDirty();
}

void AspectRatioFitter::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  SetDirty();
}

}  // namespace engine
