// Layout groups, layout elements and fitters place children as the tables say.
#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiTest.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A child's rect in its parent's space: x from the parent's left edge,
// y from its top edge downwards.
struct Box {
  float x, y, w, h;
};

// Reads only world corners 0 (lower left) and 2 (upper right) and brings them into the parent's
// local space, so the result holds for a child that is not rotated against its parent. Measuring
// from the edges of the parent's rect takes the parent's pivot out of the numbers.
Box BoxIn(const RectTransform* parent, const RectTransform* child) {
  engine::Vector3 c[4];
  child->GetWorldCorners(c);
  engine::Vector3 lo = parent->InverseTransformPoint(c[0]), hi = parent->InverseTransformPoint(c[2]);
  engine::Rect pr = parent->GetRect();
  // Local y grows upwards while Box counts downwards, so y is the distance from the parent's top
  // to the child's top. In a parent spanning -20 to 20, a child whose top is at 16 gets y 4.
  return {lo.x - pr.xMin(), pr.yMax() - hi.y, hi.x - lo.x, hi.y - lo.y};
}

class Layouts : public tw::test::UiTest {
 protected:
  // Each call makes its own canvas, so a test calls this once and hangs its children on the
  // returned rect.
  RectTransform* Group(Vector2 size) {
    auto* canvas = MakeCanvas();
    return MakeRect("Group", canvas->transform(), {0, 0}, size);
  }
  // A child with a layout element: min / preferred / flexible width (-1 unset).
  RectTransform* Child(RectTransform* parent, float minW, float prefW, float flexW, Vector2 size = {30, 20}) {
    // The count is taken before the child is added, so the names run C0, C1, C2 in sibling order.
    auto* r = MakeRect("C" + std::to_string(parent->ChildCount()), parent, {0, 0}, size);
    auto* e = r->gameObject()->AddComponent<engine::LayoutElement>();
    e->SetMinWidth(minW);
    e->SetPreferredWidth(prefW);
    e->SetFlexibleWidth(flexW);
    // A group that controls heights takes the 20 from here. The `size` argument counts only along
    // an axis the group does not control, as in the case that keeps the 30 wide children.
    e->SetPreferredHeight(20);
    return r;
  }
};

// One row of the table for the horizontal group. `want` needs three entries in the order the
// children are created, because the test indexes it with 0 to 2 even when the arrangement is
// reversed.
struct RowCase {
  const char* name;
  float width;          // of the group
  bool control;         // childControlWidth
  bool expand;          // childForceExpandWidth
  engine::TextAnchor alignment;
  bool reverse;
  std::vector<Box> want;  // x, y, w, h of the three children
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages; without it the parameter would appear as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// Layouts is already a test fixture, so the parameter comes in through WithParamInterface rather
// than through a second test base class.
class RowCases : public Layouts, public ::testing::WithParamInterface<RowCase> {};

// Children: (min 20, preferred 40), (min 20, preferred 60, flexible 1), (preferred 30);
// padding left 5, right 5, top 4; spacing 10; heights controlled, not expanded.
TEST_P(RowCases, HorizontalGroupPlacesChildren) {
  const RowCase& c = GetParam();
  RectTransform* g = Group({c.width, 40});
  auto* group = g->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->padding = engine::RectOffset(5, 5, 4, 0);
  group->spacing = 10;
  group->childControlWidth = c.control;
  group->childForceExpandWidth = c.expand;
  group->childControlHeight = true;
  group->childForceExpandHeight = false;
  group->childAlignment = c.alignment;
  group->reverseArrangement = c.reverse;
  // Braced initialisers are evaluated left to right, so the index in `kids` is also the sibling
  // index and matches the order of `want`.
  RectTransform* kids[3] = {Child(g, 20, 40, -1), Child(g, 20, 60, 1), Child(g, -1, 30, -1)};
  Step();
  for (int i = 0; i < 3; ++i) {
    Box b = BoxIn(g, kids[i]);
    Box w = c.want[static_cast<size_t>(i)];
    // The forced expansion case has widths in thirds, such as 40 + 40 / 3, so the places are
    // compared with a tolerance instead of exactly.
    EXPECT_NEAR(b.x, w.x, 1e-3) << c.name << " child " << i;
    EXPECT_NEAR(b.y, w.y, 1e-3) << c.name << " child " << i;
    EXPECT_NEAR(b.w, w.w, 1e-3) << c.name << " child " << i;
    EXPECT_NEAR(b.h, w.h, 1e-3) << c.name << " child " << i;
  }
  // What the row asks of its own parent: without control of widths the
  // children's own widths count.
  EXPECT_FLOAT_EQ(group->MinWidth(), c.control ? 5 + 20 + 10 + 20 + 10 + 0 + 5 : 120);
  // With control the sum is 5 + 40 + 10 + 60 + 10 + 30 + 5 = 160. Without it the three widths of
  // 30 count for both min and preferred: 5 + 90 + 20 + 5 = 120.
  EXPECT_FLOAT_EQ(group->PreferredWidth(), c.control ? 5 + 40 + 10 + 60 + 10 + 30 + 5 : 120);
}

// At width 115 the row lies (115 - 70) / (160 - 70) = 0.5 of the way from min to preferred, so the
// widths are 30, 40 and 15, the last one growing from an unset min that counts as 0. The centred
// row starts at 5 + (190 - 110) / 2 = 45, and its y is 4 + (36 - 20) / 2 = 12 because the top
// padding is taken off first. Reversed, the widths stay 40, 100 and 30 but are placed from the
// last child: 5, then 45, then 155.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowCases,
    ::testing::Values(
        // Room for the preferred sizes (160) and 40 more, all to the flexible child.
        RowCase{"flexibleTakesTheRest", 200, true, false, engine::TextAnchor::UpperLeft, false,
                {{5, 4, 40, 20}, {55, 4, 100, 20}, {165, 4, 30, 20}}},
        // Forced expansion counts every child as flexible 1: 40 / 3 more each.
        RowCase{"forceExpandShares", 200, true, true, engine::TextAnchor::UpperLeft, false,
                {{5, 4, 40 + 40.0f / 3, 20}, {5 + 40 + 40.0f / 3 + 10, 4, 60 + 40.0f / 3, 20},
                 {5 + 100 + 80.0f / 3 + 20, 4, 30 + 40.0f / 3, 20}}},
        // Between min (70) and preferred (160) sizes: each child halfway.
        RowCase{"squeezedBetweenMinAndPreferred", 115, true, false, engine::TextAnchor::UpperLeft, false,
                {{5, 4, 30, 20}, {45, 4, 40, 20}, {95, 4, 15, 20}}},
        // Sizes kept (30 each); the row of 110 is centred in 200 and middle-aligned.
        RowCase{"sizesKeptCentred", 200, false, false, engine::TextAnchor::MiddleCenter, false,
                {{45, 12, 30, 20}, {85, 12, 30, 20}, {125, 12, 30, 20}}},
        RowCase{"reversed", 200, true, false, engine::TextAnchor::UpperLeft, true,
                {{155, 4, 40, 20}, {45, 4, 100, 20}, {5, 4, 30, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Control of child sizes is left at the group's defaults, and the expected numbers need it on for
// both axes: the children are made 10 x 10 but end up 100 wide and 40 or 60 high. Without forced
// height expansion, the 175 left over in the 300 high group stay empty below the column.
TEST_F(Layouts, VerticalGroupStacksFromTheTopAndReportsItsSize) {
  RectTransform* g = Group({100, 300});
  auto* group = g->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->spacing = 5;
  group->padding = engine::RectOffset(0, 0, 10, 10);
  group->childForceExpandHeight = false;
  group->childForceExpandWidth = true;
  RectTransform* a = MakeRect("A", g, {0, 0}, {10, 10});
  a->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(40);
  RectTransform* b = MakeRect("B", g, {0, 0}, {10, 10});
  b->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(60);
  // Neither this inactive child nor the ignored one may add height or spacing. The preferred
  // height is therefore 10 + 40 + 5 + 60 + 10 = 125, with a single gap of 5.
  RectTransform* hidden = MakeRect("Hidden", g, {0, 0}, {10, 10});
  hidden->gameObject()->SetActive(false);
  RectTransform* ignored = MakeRect("Ignored", g, {0, 0}, {10, 10});
  ignored->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  Step();
  Box ba = BoxIn(g, a), bb = BoxIn(g, b);
  EXPECT_FLOAT_EQ(ba.y, 10);
  EXPECT_FLOAT_EQ(ba.h, 40);
  EXPECT_FLOAT_EQ(ba.w, 100);
  EXPECT_FLOAT_EQ(bb.y, 55);
  EXPECT_FLOAT_EQ(bb.h, 60);
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 10 + 40 + 5 + 60 + 10);
  EXPECT_EQ(ignored->AnchoredPosition(), Vector2(0, 0));  // left where it was

  // Showing the hidden child re-lays the column out in the same frame.
  hidden->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(20);
  hidden->gameObject()->SetActive(true);
  Step();
  // The shown child follows B, as it was created after it: 10 + 40 + 5 + 60 + 5 = 120. The ignored
  // child still takes no room.
  EXPECT_FLOAT_EQ(BoxIn(g, hidden).y, 120);
}

// One row of the table for the grid. `want` needs five entries, indexed by creation order and not
// by place on screen. `count` goes into constraintCount; the flexible case passes 0, as its
// columns come from the group's width.
struct GridCase {
  const char* name;
  engine::GridCorner corner;
  engine::GridAxis axis;
  engine::GridConstraint constraint;
  int count;
  std::vector<Vector2> want;  // x, y of five cells
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridCases : public Layouts, public ::testing::WithParamInterface<GridCase> {};

// Five 40 x 30 cells, spacing 10 x 5, in a 150 x 200 group.
TEST_P(GridCases, GridFillsCellsFromItsStartCorner) {
  const GridCase& c = GetParam();
  RectTransform* g = Group({150, 200});
  auto* grid = g->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {40, 30};
  grid->spacing = {10, 5};
  grid->startCorner = c.corner;
  grid->startAxis = c.axis;
  grid->constraint = c.constraint;
  grid->constraintCount = c.count;
  std::vector<RectTransform*> kids;
  // The children start at 5 x 5, unlike the cells, so the size checks below show that the grid
  // resizes them.
  for (int i = 0; i < 5; ++i) kids.push_back(MakeRect("K" + std::to_string(i), g, {0, 0}, {5, 5}));
  Step();
  for (int i = 0; i < 5; ++i) {
    Box b = BoxIn(g, kids[static_cast<size_t>(i)]);
    EXPECT_FLOAT_EQ(b.w, 40);
    EXPECT_FLOAT_EQ(b.h, 30);
    EXPECT_FLOAT_EQ(b.x, c.want[static_cast<size_t>(i)].x) << c.name << " cell " << i;
    EXPECT_FLOAT_EQ(b.y, c.want[static_cast<size_t>(i)].y) << c.name << " cell " << i;
  }
}

// Cells repeat every 40 + 10 = 50 across and 30 + 5 = 35 down. A start corner is a corner of the
// block of cells, not of the group: five cells in two columns make three rows, so from the lower
// right the first cell is at (50, 70) although the group is 200 high, and the fifth is alone in
// the top row at (50, 0). With the vertical axis, two cells go down before the next column starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCases,
    ::testing::Values(
        // As many columns as fit: three (3 x 40 + 2 x 10 = 140 <= 150).
        GridCase{"flexibleRows", engine::GridCorner::UpperLeft, engine::GridAxis::Horizontal,
                 engine::GridConstraint::Flexible, 0, {{0, 0}, {50, 0}, {100, 0}, {0, 35}, {50, 35}}},
        GridCase{"twoColumns", engine::GridCorner::UpperLeft, engine::GridAxis::Horizontal,
                 engine::GridConstraint::FixedColumnCount, 2, {{0, 0}, {50, 0}, {0, 35}, {50, 35}, {0, 70}}},
        GridCase{"twoColumnsFromLowerRight", engine::GridCorner::LowerRight, engine::GridAxis::Horizontal,
                 engine::GridConstraint::FixedColumnCount, 2, {{50, 70}, {0, 70}, {50, 35}, {0, 35}, {50, 0}}},
        GridCase{"twoRowsDownFirst", engine::GridCorner::UpperLeft, engine::GridAxis::Vertical,
                 engine::GridConstraint::FixedRowCount, 2, {{0, 0}, {0, 35}, {50, 0}, {50, 35}, {100, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two layout elements sit on one object. Each size is resolved on its own: the highest priority
// that sets it wins, and a size left unset there falls through to the other element. No element
// sets a flexible width, so that one comes out as 0.
TEST_F(Layouts, LayoutElementPriorityAndUnsetSizes) {
  RectTransform* r = Group({10, 10});
  auto* low = r->gameObject()->AddComponent<engine::LayoutElement>();
  low->SetPreferredWidth(80);
  low->SetMinWidth(30);
  auto* high = r->gameObject()->AddComponent<engine::LayoutElement>();
  high->SetLayoutPriority(2);
  high->SetPreferredWidth(50);
  struct {
    float min, pref, flex;
  } want{30, 50, 0};  // min from the lower priority (the higher one leaves it unset)
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinWidth(r), want.min);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(r), want.pref);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleWidth(r), want.flex);
  // The min of 30 belongs to the other element, so the lower bound applies to the resolved values:
  // max(30, 10) = 30.
  high->SetPreferredWidth(10);  // preferred never falls below min
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(r), 30);
}

TEST_F(Layouts, ContentSizeFitterTakesTheContentsSize) {
  auto* canvas = MakeCanvas();
  // A column that grows with its children.
  RectTransform* col = MakeRect("Column", canvas->transform(), {0, 0}, {100, 10});
  auto* group = col->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  auto* fitter = col->gameObject()->AddComponent<engine::ContentSizeFitter>();
  // Only the vertical axis is fitted. The height goes from 10 to 30 + 45 = 75, while the width
  // keeps its 100.
  fitter->SetVerticalFit(engine::FitMode::PreferredSize);
  for (float h : {30.0f, 45.0f})
    MakeRect("Row", col, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(h);
  // A label as wide as its text.
  RectTransform* lr = MakeRect("Label", canvas->transform(), {0, 0}, {10, 10});
  auto* label = lr->gameObject()->AddComponent<engine::Text>();
  // Six full-width characters at size 20 take roughly 6 x 20 = 120, which is where the bound of
  // 100 below comes from; the two characters set later take about 40, under the bound of 50. The
  // exact width is compared with the label's own preferred width, so it does not hang on font
  // metrics.
  label->SetText("幅を合わせる");
  label->SetFontSize(20);
  auto* lf = lr->gameObject()->AddComponent<engine::ContentSizeFitter>();
  lf->SetHorizontalFit(engine::FitMode::PreferredSize);
  Step();
  EXPECT_FLOAT_EQ(col->GetRect().height, 75);
  EXPECT_FLOAT_EQ(col->GetRect().width, 100);
  EXPECT_GT(label->PreferredWidth(), 100);
  EXPECT_FLOAT_EQ(lr->GetRect().width, label->PreferredWidth());
  // Changing the text alone has to mark the layout for a rebuild; nothing touches the fitter
  // before the next step.
  label->SetText("短い");
  Step();
  EXPECT_FLOAT_EQ(lr->GetRect().width, label->PreferredWidth());
  EXPECT_LT(lr->GetRect().width, 50);
}

// The ratio is width / height = 2. In the 300 x 100 parent, fitting is limited by the height,
// giving 100 x 2 = 200 wide, while enveloping has to cover the width as well, giving 300 / 2 = 150
// high, more than the parent's 100.
TEST_F(Layouts, AspectRatioFitterModes) {
  struct Case {
    engine::AspectMode mode;
    Vector2 start;
    Vector2 size;
  } cases[] = {{engine::AspectMode::WidthControlsHeight, {120, 10}, {120, 60}},
               {engine::AspectMode::HeightControlsWidth, {10, 50}, {100, 50}},
               {engine::AspectMode::FitInParent, {10, 10}, {200, 100}},     // parent 300 x 100
               {engine::AspectMode::EnvelopeParent, {10, 10}, {300, 150}}};
  for (const Case& c : cases) {
    // GoogleTest has already run SetUp for the test and will run TearDown after it, so tearing
    // down first keeps the calls paired and gives each mode a fresh scene.
    TearDown();
    SetUp();
    auto* canvas = MakeCanvas();
    RectTransform* parent = MakeRect("Parent", canvas->transform(), {0, 0}, {300, 100});
    RectTransform* r = MakeRect("Fit", parent, {0, 0}, c.start);
    auto* f = r->gameObject()->AddComponent<engine::AspectRatioFitter>();
    f->SetAspectRatio(2);
    f->SetAspectMode(c.mode);
    Step();
    EXPECT_FLOAT_EQ(r->GetRect().width, c.size.x) << engine::EnumName(c.mode);
    EXPECT_FLOAT_EQ(r->GetRect().height, c.size.y) << engine::EnumName(c.mode);
  }
}

}  // namespace
