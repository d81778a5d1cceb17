/*
 * Measures and places children in a grid of equal cells. The Calculate methods turn the child
 * count and constraint into layout sizes, SetLayoutHorizontal sizes the children, and
 * SetLayoutVertical positions them on both axes. Order matters: with a flexible constraint the row
 * count is derived from the rect's current width, so the width must be settled before the vertical
 * calculation, and placing needs both final dimensions.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(GridLayoutGroup, "engine.GridLayoutGroup") {
  TW_FIELD(startCorner);
  TW_FIELD(startAxis);
  TW_FIELD(cellSize);
  TW_FIELD(spacing);
  TW_FIELD(constraint);
  TW_FIELD(constraintCount);
}

// Holds the same six fields as the registration above, flattened to floats behind the base group's
// own values.
std::vector<float> GridLayoutGroup::Settings() const {
  auto s = LayoutGroup::Settings();
  s.insert(s.end(), {static_cast<float>(static_cast<int>(startCorner)), static_cast<float>(static_cast<int>(startAxis)),
                     cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(static_cast<int>(constraint)),
                     static_cast<float>(constraintCount)});
  return s;
}

namespace {
// Divides rounding up; the 0.001 keeps float error on an exact division from adding a row. 7 over
// 3 gives 3, and 6 over 3 stays 2.
int CeilCount(int n, int per) { return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(per) - 0.001f)); }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(rectChildren_.size());
  int count = std::max(1, constraintCount);
  int minColumns, preferredColumns;
  if (constraint == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = count;
  } else if (constraint == GridConstraint::FixedRowCount) {
    minColumns = preferredColumns = CeilCount(n, count);
  } else {
    // A flexible grid can shrink to one column and prefers a roughly square shape: 10 children
    // give ceil(3.16) = 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float h = static_cast<float>(padding.horizontal());
  // Each column counts a cell plus a gap, and the gap after the last one is taken off. Three
  // columns of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(rectChildren_.size());
  int count = std::max(1, constraintCount);
  int minRows;
  if (constraint == GridConstraint::FixedColumnCount) {
    minRows = CeilCount(n, count);
  } else if (constraint == GridConstraint::FixedRowCount) {
    minRows = count;
  } else {
    float width = rectTransform()->GetRect().width;
    // Spacing is added once to the width because n cells have only n - 1 gaps. Without padding,
    // width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the 0.001 keeps such an
    // exact fit from rounding down to 2.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                              (cellSize.x + spacing.x))));
    minRows = CeilCount(n, cellCountX);
  }
  float v = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(v, v, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int n = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // The first pass only sizes the cells; the second places them.
    for (RectTransform* r : rectChildren_) {
      tracker_.Add(this, r, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                                DrivenTransformProperties::SizeDelta);
      // With both anchors on the same point, the parent's top left, the size delta is the child's
      // actual size and does not stretch with the parent.
      r->SetAnchorMin({0, 1});
      r->SetAnchorMax({0, 1});
      r->SetSizeDelta(cellSize);
    }
    return;
  }
  // The clamps below use n as an upper bound with 1 as the lower, so n must be at least 1.
  if (n == 0) return;
  Rect rect = rectTransform()->GetRect();
  float width = rect.width, height = rect.height;
  int cellCountX = 1, cellCountY = 1;
  int count = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    cellCountX = count;
    // Rounds up for a partly filled last row: 7 children in 3 columns give 2 + 1 = 3 rows.
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellCountY = count;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
  }
  // Relies on the order of GridCorner: the low bit means right and the high bit means lower.
  // LowerLeft is 2, giving cornerX 0 and cornerY 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == GridAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, CeilCount(n, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, CeilCount(n, cellsPerMainAxis));
  }
  // Measures only the occupied block, so alignment acts on the cells in use. Two children in a row
  // with room for five are aligned as two cells, not five.
  Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == GridAxis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Filling from the right or bottom mirrors the index within the occupied block. With 3 columns
    // filled along rows, child 3 has px 0 and py 1; an upper right start turns px into 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* r = rectChildren_[static_cast<size_t>(i)];
    SetChildAlongAxis(r, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x, 1.0f);
    SetChildAlongAxis(r, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y, 1.0f);
  }
}

}  // namespace engine
