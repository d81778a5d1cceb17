/*
 * Derives a rect and a local position from anchors, pivot, sizeDelta and anchoredPosition,
 * measured against the parent's rect. Setters store a value and call Refresh, which updates this
 * rect first, then the child rects that depend on it, then tells the UI behaviours on the object.
 * Moves made straight on the local position come back through OnLocalChanged, which turns them
 * into anchoredPosition. Changes of parent or children also mark the UI hierarchy dirty.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(RectTransform, "engine.RectTransform") {
  t.Field<Vector2>("anchorMin", [](const RectTransform& r) { return r.anchorMin_; },
                   [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); });
  t.Field<Vector2>("anchorMax", [](const RectTransform& r) { return r.anchorMax_; },
                   [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); });
  t.Field<Vector2>("pivot", [](const RectTransform& r) { return r.pivot_; },
                   [](RectTransform& r, Vector2 v) { r.SetPivot(v); });
  t.Field<Vector2>("sizeDelta", [](const RectTransform& r) { return r.sizeDelta_; },
                   [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
  t.Field<Vector2>("anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition_; },
                   [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
  // Registers one axis of a vector as a float. The setter copies the vector, changes that axis and
  // calls the normal setter, so the layout is refreshed as for a full write.
  auto prop = [&t](const char* name, Vector2 RectTransform::*m, int axis, void (RectTransform::*set)(Vector2)) {
    t.Property(
        name, [m, axis](const RectTransform& r) { return (r.*m)[axis]; },
        [m, axis, set](RectTransform& r, float v) {
          Vector2 x = r.*m;
          x[axis] = v;
          (r.*set)(x);
        });
  };
  prop("anchoredPosition.x", &RectTransform::anchoredPosition_, 0, &RectTransform::SetAnchoredPosition);
  prop("anchoredPosition.y", &RectTransform::anchoredPosition_, 1, &RectTransform::SetAnchoredPosition);
  prop("sizeDelta.x", &RectTransform::sizeDelta_, 0, &RectTransform::SetSizeDelta);
  prop("sizeDelta.y", &RectTransform::sizeDelta_, 1, &RectTransform::SetSizeDelta);
  prop("anchorMin.x", &RectTransform::anchorMin_, 0, &RectTransform::SetAnchorMin);
  prop("anchorMin.y", &RectTransform::anchorMin_, 1, &RectTransform::SetAnchorMin);
  prop("anchorMax.x", &RectTransform::anchorMax_, 0, &RectTransform::SetAnchorMax);
  prop("anchorMax.y", &RectTransform::anchorMax_, 1, &RectTransform::SetAnchorMax);
  prop("pivot.x", &RectTransform::pivot_, 0, &RectTransform::SetPivot);
  prop("pivot.y", &RectTransform::pivot_, 1, &RectTransform::SetPivot);
}

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      rect_(other.rect_) {}

// A parent that is missing or not a RectTransform counts as size zero, so anchors have no effect
// and sizeDelta is the whole size.
Vector2 RectTransform::ParentSize() const {
  auto* p = dynamic_cast<const RectTransform*>(Parent());
  return p ? Vector2(p->rect_.width, p->rect_.height) : Vector2(0, 0);
}

Vector2 RectTransform::ParentRectPosition() const {
  auto* p = dynamic_cast<const RectTransform*>(Parent());
  return p ? Vector2(p->rect_.x, p->rect_.y) : Vector2(0, 0);
}

// The point anchoredPosition is measured from, in the parent's local space. With the parent's rect
// from x -100 and 200 wide, anchors 0.25 to 0.75 and pivot 0, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::ReferencePoint() const {
  return ParentRectPosition() + ParentSize() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Recomputes rect and position. In a parent 200 wide, anchors 0 to 1 and sizeDelta -20 give a
// width of 180; pivot 0.5 puts the rect's x at -90. The rect is relative to the pivot, so a move
// alone leaves it unchanged.
void RectTransform::Refresh(bool force) {
  Vector2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  Rect next{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  bool changed = !(next == rect_);
  rect_ = next;
  // Remembered so that OnChildAdded can tell whether this parent has already been laid out
  // against.
  syncedParent_ = Parent();
  Vector3 lp = LocalPosition();
  Vector2 target = ReferencePoint() + anchoredPosition_;
  if (target.x != lp.x || target.y != lp.y) {
    // Keeps OnLocalChanged from reading this move back into anchoredPosition.
    syncing_ = true;
    Transform::SetLocalPosition({target.x, target.y, lp.z});
    syncing_ = false;
  }
  // Children depend only on this rect, so an unchanged one ends the descent; force goes on for one
  // level and notifies anyway.
  if (!changed && !force) return;
  // Refreshing a child runs callbacks that may alter the child list, so a copy is walked.
  std::vector<Ptr<RectTransform>> kids;
  for (Transform* c : Children())
    if (auto* r = dynamic_cast<RectTransform*>(c)) kids.emplace_back(r);
  for (auto& k : kids)
    if (k) k->Refresh();
  NotifyDimensions();
}

void RectTransform::NotifyDimensions() {
  UIBehaviour::ForEachActive(gameObject(), [](UIBehaviour& u) { u.OnRectTransformDimensionsChange(); });
}

// A position set from outside becomes the new anchoredPosition: with the reference at x 10, a move
// to x 30 stores 20. Without this the next Refresh would undo the move.
void RectTransform::OnLocalChanged() {
  if (syncing_) return;
  Vector3 lp = LocalPosition();
  Vector2 ref = ReferencePoint();
  Vector2 now{lp.x, lp.y};
  if (now == ref + anchoredPosition_) return;  // unmoved (a rotation or scale change)
  anchoredPosition_ = now - ref;
}

namespace {
void NotifyParentChanged(GameObject* go) {
  UIBehaviour::ForEachActive(go, [](UIBehaviour& u) {
    // The first callback may destroy the behaviour, so it is tested before the second.
    Ptr<UIBehaviour> held(&u);
    u.OnTransformParentChanged();
    if (held) held->OnCanvasHierarchyChanged();
  });
  // Goes through all child objects, including those without a RectTransform.
  for (GameObject* child : go->ChildObjects()) NotifyParentChanged(child);
}
}  // namespace

void RectTransform::OnParentChanged(bool worldPositionStays) {
  // When the world position stays, the offset is worked out anew against the new parent; otherwise
  // the old anchoredPosition is kept and Refresh moves the object.
  if (worldPositionStays) {
    Vector3 lp = LocalPosition();
    anchoredPosition_ = Vector2(lp.x, lp.y) - ReferencePoint();
  }
  Refresh(true);
  UISystem::MarkHierarchyDirty();
  if (gameObject()) NotifyParentChanged(gameObject());
}

// Only the new child can be laid out against another parent: the others
// are left alone, so adding costs the same however many siblings there are.
void RectTransform::OnChildAdded(Transform* child) {
  if (auto* r = dynamic_cast<RectTransform*>(child); r && r->syncedParent_ != this) r->Refresh(true);
  OnChildrenChanged();
}

void RectTransform::OnChildrenChanged() {
  UISystem::MarkHierarchyDirty();
  UIBehaviour::ForEachActive(gameObject(), [](UIBehaviour& u) { u.OnTransformChildrenChanged(); });
}

// From a plain Transform only the base values are taken, and the anchors, pivot and size here
// stay. The fields are written directly, so one forced Refresh follows for all of them.
void RectTransform::CopyLocalValuesFrom(const Transform& other) {
  Transform::CopyLocalValuesFrom(other);
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    sizeDelta_ = r->sizeDelta_;
    anchoredPosition_ = r->anchoredPosition_;
  }
  Refresh(true);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Refresh();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Refresh();
}
void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  Refresh();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Refresh();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Refresh();
}
// Depth plays no part in the anchors, so z is set on the local position after x and y are settled.
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  SetAnchoredPosition({v.x, v.y});
  Vector3 lp = LocalPosition();
  if (lp.z != v.z) SetLocalPosition({lp.x, lp.y, v.z});
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_); }

// Moves the lower left corner and keeps the upper right in place. With pivot 0.5, width 100 and
// position 0 the offsets are -50 and 50; setting -30 gives width 80 and position 10, so the upper
// offset is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - OffsetMin();
  if (d == Vector2(0, 0)) return;
  sizeDelta_ -= d;
  anchoredPosition_ += d * (Vector2(1, 1) - pivot_);
  Refresh();
}

// The mirror case: the position shifts by the pivot's share of the growth, which holds the lower
// left corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - OffsetMax();
  if (d == Vector2(0, 0)) return;
  sizeDelta_ += d;
  anchoredPosition_ += d * pivot_;
  Refresh();
}

// Corners run bottom-left, top-left, top-right, bottom-right.
void RectTransform::GetLocalCorners(Vector3 c[4]) const {
  c[0] = {rect_.xMin(), rect_.yMin(), 0};
  c[1] = {rect_.xMin(), rect_.yMax(), 0};
  c[2] = {rect_.xMax(), rect_.yMax(), 0};
  c[3] = {rect_.xMax(), rect_.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
  GetLocalCorners(c);
  Matrix4x4 m = LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) c[i] = Vector3(m * Vector4(c[i], 1.0f));
}

// Takes off what the anchors already span: in a parent 200 wide with anchors 0 to 0.5, a size of
// 150 needs sizeDelta 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = axis == Axis::Horizontal ? 0 : 1;
  Vector2 sd = sizeDelta_;
  sd[a] = size - ParentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
  SetSizeDelta(sd);
}

// Pins one axis to a parent edge and leaves the other axis alone.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
  amin[a] = amax[a] = anchor;
  sd[a] = size;
  // Inset counts inwards from the edge. With size 50, inset 10 and pivot 0.5 the position is 35
  // from the left edge or -35 from the right.
  ap[a] = end ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
  // The fields are compared and stored together, so a change costs one Refresh instead of one per
  // setter, and no half-set rect is seen.
  if (amin == anchorMin_ && amax == anchorMax_ && sd == sizeDelta_ && ap == anchoredPosition_) return;
  anchorMin_ = amin;
  anchorMax_ = amax;
  sizeDelta_ = sd;
  anchoredPosition_ = ap;
  Refresh();
}

}  // namespace engine
