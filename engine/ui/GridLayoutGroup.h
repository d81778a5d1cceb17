#pragma once
// Children in a grid of equal cells, filled from a start corner along a
// start axis; the number of columns or rows is free (as many as fit) or
// fixed by a constraint.
#include "engine/core/Enum.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

TW_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
TW_ENUM(GridAxis, Horizontal, Vertical)
TW_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
  TW_TYPE(GridLayoutGroup, LayoutGroup)
 public:
  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup& other) = default;

  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  std::vector<float> Settings() const override;

 private:
  void SetCellsAlongAxis(int axis);
};

}  // namespace engine
