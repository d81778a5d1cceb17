#pragma once
// A transform that places a UI element in its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; the element's rectangle
// is parent size × (anchorMax − anchorMin) + sizeDelta; its pivot (a fraction
// of its own rectangle) sits at the anchors' reference point plus
// anchoredPosition. The local position follows from these and is kept in
// step (writing the local or world position moves anchoredPosition). Under a
// parent that is not a rect transform the parent size counts as zero.
//
// Setters write only on change, so an unchanged value marks nothing dirty.
#include "engine/core/Enum.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
  TW_TYPE(RectTransform, Transform)
 public:
  TW_NESTED_ENUM(Axis, Horizontal, Vertical)
  TW_NESTED_ENUM(Edge, Left, Right, Top, Bottom)

  RectTransform() = default;
  RectTransform(const RectTransform& other);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vector3 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space, relative to the pivot.
  Rect GetRect() const { return rect_; }
  // Corners in local and world space: lower left, upper left, upper right, lower right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Size along one axis, keeping the anchors (changes sizeDelta only).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors at one parent edge, the element inset from it by `inset`.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Recomputes the rectangle and local position from the parent now.
  void ForceUpdateRectTransforms() { Refresh(true); }

  void CopyLocalValuesFrom(const Transform& other) override;

 protected:
  void OnParentChanged(bool worldPositionStays) override;
  void OnChildrenChanged() override;
  void OnChildAdded(Transform* child) override;
  void OnLocalChanged() override;

 private:
  Vector2 ParentSize() const;
  Vector2 ParentRectPosition() const;
  Vector2 ReferencePoint() const;
  // Recomputes rect and local position; tells children and components when
  // the rect changed (or always, when forced).
  void Refresh(bool force = false);
  void NotifyDimensions();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{0, 0};
  Rect rect_{-50, -50, 100, 100};
  const Transform* syncedParent_ = nullptr;
  bool syncing_ = false;
};

}  // namespace engine
