/*
 * Shared base for layout groups: gathers the children to arrange, stores the group's total sizes
 * per axis, and places children by edge distance. The horizontal input pass must come first, since
 * it rebuilds the child list that later steps work from. CheckChildren compares the children and
 * settings with those it last saw and requests a layout when they differ. Axis 0 is horizontal and
 * 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(RectOffset, "engine.RectOffset") {
  TW_FIELD(left);
  TW_FIELD(right);
  TW_FIELD(top);
  TW_FIELD(bottom);
}

TW_DEFINE_TYPE(LayoutGroup, "engine.LayoutGroup") {
  TW_FIELD(padding);
  TW_FIELD(childAlignment);
}

// The child list, driven properties and last seen state stay behind, as they belong to the
// source's children.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding(other.padding),
      childAlignment(other.childAlignment) {}

namespace {
// One active component that asks for it is enough; a disabled one has no say.
bool IgnoresLayout(const GameObject* go) {
  for (auto& c : go->Components()) {
    auto* ig = dynamic_cast<const ILayoutIgnorer*>(c.get());
    if (!ig) continue;
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
    if (ig->IgnoreLayout()) return true;
  }
  return false;
}
}  // namespace

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  for (Transform* c : rt->Children()) {
    auto* r = dynamic_cast<RectTransform*>(c);
    if (!r || !r->gameObject()->ActiveInHierarchy() || IgnoresLayout(r->gameObject())) continue;
    rectChildren_.push_back(r);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  // Gives up the claims of the last layout. Children placed again are claimed anew by
  // SetChildAlongAxis, and those that left the list stay free.
  tracker_.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

// The alignment counts in rows of three, so the remainder is the column and the quotient the row.
// Value 5 gives 1 on the horizontal axis (right) and 0.5 on the vertical (middle).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge to the first child. In a width of 200 with padding 10 and 10
// and content of 100, the surplus is 80, and centred alignment starts at 10 + 40 = 50. When the
// content is too large the surplus is negative, and centred content sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  Rect r = rectTransform()->GetRect();
  float available = axis == 0 ? r.width : r.height;
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  tracker_.Add(this, rect,
               axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                               DrivenTransformProperties::AnchorMaxX
                         : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                               DrivenTransformProperties::AnchorMaxY);
  // Only the given axis is changed in these copies, so the horizontal and vertical passes don't
  // undo each other.
  Vector2 amin = rect->AnchorMin(), amax = rect->AnchorMax(), ap = rect->AnchoredPosition();
  // Place from the left or top edge; the rect keeps its size.
  float anchor = axis == 0 ? 0.0f : 1.0f;
  amin[axis] = amax[axis] = anchor;
  float size = rect->SizeDelta()[axis];
  float pivot = rect->Pivot()[axis];
  // Turns the edge distance into the pivot's position. With pos 10, size 40, pivot 0.5 and scale
  // 1, x is 30 and y is -30, as y grows upwards from the top anchor.
  ap[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  rect->SetAnchorMin(amin);
  rect->SetAnchorMax(amax);
  rect->SetAnchoredPosition(ap);
}

// Like the overload above, but it also drives the size. The anchors meet on this axis, so the size
// delta is the size itself. A scale of 2 with pos 10, size 40 and pivot 0.5 puts the pivot at 50.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  tracker_.Add(this, rect,
               axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                               DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::SizeDeltaX
                         : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                               DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaY);
  Vector2 amin = rect->AnchorMin(), amax = rect->AnchorMax(), ap = rect->AnchoredPosition(), sd = rect->SizeDelta();
  float anchor = axis == 0 ? 0.0f : 1.0f;
  amin[axis] = amax[axis] = anchor;
  sd[axis] = size;
  float pivot = rect->Pivot()[axis];
  ap[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  rect->SetAnchorMin(amin);
  rect->SetAnchorMax(amax);
  rect->SetSizeDelta(sd);
  rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetDirty() {
  if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// A flat list that CheckChildren can compare; a subclass with more settings overrides it so that
// they count too.
std::vector<float> LayoutGroup::Settings() const {
  return {static_cast<float>(padding.left), static_cast<float>(padding.right), static_cast<float>(padding.top),
          static_cast<float>(padding.bottom), static_cast<float>(static_cast<int>(childAlignment))};
}

// Catches changes that come without a call to SetDirty, such as a direct write to padding or a
// child switched off. Order counts, so swapping two children is a change as well. The stored
// pointers are only compared, never followed, so they may outlive their children.
void LayoutGroup::CheckChildren() {
  std::vector<const void*> now;
  if (RectTransform* rt = rectTransform())
    for (Transform* c : rt->Children())
      if (c->gameObject()->ActiveSelf() && !IgnoresLayout(c->gameObject())) now.push_back(c);
  std::vector<float> settings = Settings();
  if (now != seenChildren_ || settings != seenSettings_) {
    seenChildren_ = std::move(now);
    seenSettings_ = std::move(settings);
    SetDirty();
  }
}

void LayoutGroup::OnEnable() {
  UIBehaviour::OnEnable();
  UISystem::Get().AddLayoutGroup(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  tracker_.Clear();
  // Find may give none, and then there is no list to leave.
  if (auto* ui = UISystem::Find()) ui->RemoveLayoutGroup(this);
  UIBehaviour::OnDisable();
  // The parent's layout may have counted this group's sizes.
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Alignment depends on the group's own size, so a resize moves the children.
void LayoutGroup::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
  UIBehaviour::OnTransformChildrenChanged();
  SetDirty();
}

}  // namespace engine
