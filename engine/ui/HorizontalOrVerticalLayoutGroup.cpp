/*
 * Lays children out in a line, handling one axis per call. CalcAlongAxis adds up child sizes along
 * the line, or takes the largest across it, and stores the totals; SetChildrenAlongAxis reads
 * those totals back to divide the real size. An axis must therefore be calculated before it is
 * placed. Both go through GetChildSizes and apply the same child scale, which keeps measuring and
 * placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(HorizontalOrVerticalLayoutGroup, "engine.HorizontalOrVerticalLayoutGroup") {
  TW_FIELD(spacing);
  TW_FIELD(childForceExpandWidth);
  TW_FIELD(childForceExpandHeight);
  TW_FIELD(childControlWidth);
  TW_FIELD(childControlHeight);
  TW_FIELD(childScaleWidth);
  TW_FIELD(childScaleHeight);
  TW_FIELD(reverseArrangement);
}

// Appends this class's registered fields to the base group's values, with each switch stored as 0
// or 1.
std::vector<float> HorizontalOrVerticalLayoutGroup::Settings() const {
  auto s = LayoutGroup::Settings();
  s.insert(s.end(), {spacing, static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight),
                     static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                     static_cast<float>(childScaleWidth), static_cast<float>(childScaleHeight),
                     static_cast<float>(reverseArrangement)});
  return s;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled reports its current size as both minimum and preferred,
  // so the group never squeezes its slot.
  if (!controlSize) {
    min = child->SizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion raises the weight to at least 1 and keeps a larger one. It applies to
  // uncontrolled children too: their slot grows, but they are not resized.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the line. A vertical group gives true for axis 0 and false for
  // axis 1; a horizontal group gives the reverse.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float s = child->LocalScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after every child, so the last is taken off; an empty group added none.
  // Children of 50 and 70 with spacing 10 and padding 20 total 20 + 60 + 80 - 10 = 150.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Summed or maximised separately, the preferred total could fall below the minimum, so it is
  // raised to match.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  Rect r = rectTransform()->GetRect();
  float size = axis == 0 ? r.width : r.height;
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  int n = static_cast<int>(rectChildren_.size());
  float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  if (alongOtherAxis) {
    for (RectTransform* child : rectChildren_) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = useScale ? child->LocalScale()[axis] : 1.0f;
      // Across the line a child fills the inner size within its limits. With inner size 200,
      // minimum 50 and preferred 120 it gets 120, or the full 200 if it is flexible.
      float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // The child keeps its own size and is aligned inside its slot: a slot of 200, a child of
        // 80 and an alignment of 0.5 give an offset of 60.
        float offsetInCell = (required - child->SizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // When no child is flexible, spare room shifts the whole line by its alignment. Otherwise it
    // is shared by weight: a surplus of 90 over weights 1 and 2 gives a multiplier of 30, so 30
    // and 60.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Places all children at the same fraction between minimum and preferred: totals of 100 and 300
  // in a size of 200 give 0.5. Equal totals are skipped to avoid dividing by zero. Below the total
  // minimum the fraction stays 0, so children keep their minimum and overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                            0.0f, 1.0f);
  for (int k = 0; k < n; ++k) {
    // Reversal changes only the order in which children are visited; positions still advance from
    // the left or top.
    RectTransform* child = rectChildren_[static_cast<size_t>(reverseArrangement ? n - 1 - k : k)];
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? child->LocalScale()[axis] : 1.0f;
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    // The scaled size moves the position on, matching the scaled sums in CalcAlongAxis, while
    // spacing is not scaled.
    pos += childSize * scale + spacing;
  }
}

}  // namespace engine
