#pragma once
// Places children in a row or column, spacing apart. With control of a
// child's size on an axis, the child gets a size between its minimum and
// preferred sizes (by how much room there is) plus a share of the rest by
// its flexible size (force-expand counts every child as flexible 1);
// without it, the child keeps its size and only moves. With childScale, a
// child's local scale counts in its size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  TW_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  std::vector<float> Settings() const override;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine
