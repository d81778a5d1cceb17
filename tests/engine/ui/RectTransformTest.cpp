// Anchors, pivot, size delta and anchored position; parent changes; copies.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Needs no canvas or event system: rects are computed when they are read, so these tests check
// them without stepping a frame.
class RectTransforms : public tw::test::RuntimeTest {
 protected:
  // A 200 x 100 parent with its pivot at its lower left, at the origin.
  RectTransform* Parent() {
    // Creating the object with RectTransform as its transform type is what makes the static_cast
    // on the next line valid.
    auto* go = GameObject::Create<RectTransform>("Parent");
    auto* p = static_cast<RectTransform*>(go->transform());
    // With the pivot at the lower left and the parent at the origin, a child's world coordinates
    // equal its distance from the parent's lower left corner. The parent's centre is (100, 50), a
    // point many expected values start from.
    p->SetPivot({0, 0});
    p->SetSizeDelta({200, 100});
    return p;
  }
  // The child keeps its defaults: anchors and pivot at the centre and a size of 100 x 100. Several
  // tests below count on them.
  RectTransform* Child(RectTransform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
  }
};

// The size of a rect is sizeDelta plus the parent's size times the span between the anchors.
// `rect` is measured from the child's own pivot, `lowerLeft` in world space.
struct PlaceCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect rect;         // local, relative to the pivot
  Vector3 lowerLeft; // world corner 0
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceCases : public RectTransforms, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceCases, RectAndCornersFollowAnchorsAndPivot) {
  const PlaceCase& c = GetParam();
  RectTransform* r = Child(Parent());
  r->SetAnchorMin(c.anchorMin);
  r->SetAnchorMax(c.anchorMax);
  r->SetPivot(c.pivot);
  r->SetSizeDelta(c.sizeDelta);
  r->SetAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(r->GetRect(), c.rect);
  Vector3 corners[4];
  r->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], c.lowerLeft);
  // Nothing here is rotated or scaled, so the upper right corner is the lower left one plus the
  // size.
  EXPECT_EQ(corners[2], c.lowerLeft + Vector3(c.rect.width, c.rect.height, 0));
}

// With insets, the width is 200 - 20 = 180 and the height 100 - 10 = 90; centred on (100, 50) the
// lower left corner is (10, 5). For the top left case the pivot is at (0 + 5, 100 - 5) = (5, 95)
// and the rect hangs 30 below it, giving (5, 65). In the last case the pivot is at (110, 50) and
// is the rect's upper right corner, so 40 x 20 reaches down to (70, 30).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceCases,
    ::testing::Values(
        PlaceCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {-20, -10, 40, 20}, {80, 40, 0}},
        PlaceCase{"stretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {10, 5, 0}},
        PlaceCase{"topLeftCorner", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {5, -5}, {0, -30, 30, 30}, {5, 65, 0}},
        PlaceCase{"rightHalf", {0.5f, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 0}, {-100, 0, 100, 100}, {100, 0, 0}},
        PlaceCase{"pivotMovesTheRect", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {40, 20}, {10, 0}, {-40, -20, 40, 20},
                  {70, 30, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransforms, StretchedChildrenFollowTheirParentsSize) {
  RectTransform* p = Parent();
  RectTransform* c = Child(p);
  c->SetAnchorMin({0, 0});
  c->SetAnchorMax({1, 1});
  c->SetSizeDelta({-10, -10});
  RectTransform* grandchild = Child(c);
  grandchild->SetAnchorMin({1, 1});
  grandchild->SetAnchorMax({1, 1});
  grandchild->SetSizeDelta({10, 10});
  // The parent is resized after both levels are set up, so the new size has to travel through the
  // child to the grandchild. The child then spans 5 to 395 and 5 to 295.
  p->SetSizeDelta({400, 300});
  EXPECT_FLOAT_EQ(c->GetRect().width, 390);
  EXPECT_FLOAT_EQ(c->GetRect().height, 290);
  Vector3 corners[4];
  grandchild->GetWorldCorners(corners);
  EXPECT_EQ(corners[2], Vector3(400 - 5 + 5, 300 - 5 + 5, 0));  // centred on the child's top-right corner
}

TEST_F(RectTransforms, OffsetsAndSizeAlongAnAxis) {
  RectTransform* c = Child(Parent());
  c->SetAnchorMin({0, 0});
  c->SetAnchorMax({1, 1});
  c->SetOffsetMin({10, 20});
  // Setting one offset must leave the other alone. The corners are then (10, 20) and (200 - 30,
  // 100 - 40) = (170, 60), which makes 160 x 40.
  c->SetOffsetMax({-30, -40});
  EXPECT_EQ(c->GetRect(), (Rect{-80, -20, 160, 40}));
  EXPECT_EQ(c->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(c->OffsetMax(), Vector2(-30, -40));
  // The anchors stay stretched, so the width of 50 is reached through sizeDelta: 50 - 200 = -150.
  c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(c->GetRect().width, 50);
  EXPECT_EQ(c->AnchorMin(), Vector2(0, 0));
  // The right edge ends 5 inside the parent, at 200 - 5 = 195, and the width of 20 puts the left
  // edge at 175.
  c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 20);
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[2].x, 195);
  EXPECT_FLOAT_EQ(corners[0].x, 175);
}

TEST_F(RectTransforms, MovingAndReparenting) {
  RectTransform* a = Parent();
  RectTransform* c = Child(a);
  c->SetAnchoredPosition({10, 10});
  // Writing the world position moves the anchored position.
  c->SetPosition({50, 60, 0});
  EXPECT_EQ(c->AnchoredPosition(), Vector2(50 - 100, 60 - 50));
  auto* b = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Other")->transform());
  b->SetSizeDelta({100, 100});
  // This parent keeps its centred pivot, so its centre is at its own position. The child's
  // anchored position after the move is therefore (50 - 1000, 60 - 0) = (-950, 60).
  b->SetLocalPosition({1000, 0, 0});
  c->SetParent(b, true);  // keeps the world place
  EXPECT_EQ(c->Position(), Vector3(50, 60, 0));
  EXPECT_EQ(c->AnchoredPosition(), Vector2(-950, 60));  // b's anchors meet at its centre
  // The same (-950, 60) is now counted from the first parent's centre at (100, 50), so the child
  // lands at (-850, 110).
  c->SetParent(a, false);  // keeps the anchored position, so it moves
  EXPECT_EQ(c->AnchoredPosition(), Vector2(-950, 60));
  EXPECT_EQ(c->Position(), Vector3(100 - 950, 50 + 60, 0));
}

TEST_F(RectTransforms, CopiesKeepTheirPlacementAndTheReflectedValues) {
  RectTransform* p = Parent();
  RectTransform* c = Child(p);
  c->SetAnchorMin({0, 1});
  c->SetAnchorMax({1, 1});
  c->SetPivot({0.5f, 1});
  c->SetSizeDelta({-20, 30});
  c->SetAnchoredPosition({0, -10});
  // The copy goes under the same parent as its source, so even the rect and the world position
  // have to be equal.
  RectTransform* copy =
      static_cast<RectTransform*>(engine::Instantiate(*c->gameObject(), p)->transform());
  EXPECT_EQ(copy->AnchorMin(), c->AnchorMin());
  EXPECT_EQ(copy->AnchorMax(), c->AnchorMax());
  EXPECT_EQ(copy->Pivot(), c->Pivot());
  EXPECT_EQ(copy->SizeDelta(), c->SizeDelta());
  EXPECT_EQ(copy->AnchoredPosition(), c->AnchoredPosition());
  EXPECT_EQ(copy->GetRect(), c->GetRect());
  EXPECT_EQ(copy->Position(), c->Position());

  // Animatable values by name.
  const engine::PropertyInfo* prop = RectTransform::StaticType().FindProperty("anchoredPosition.y");
  ASSERT_NE(prop, nullptr);
  // The property name reaches a single component: y goes from -10 to -25 and x keeps its 0.
  prop->set(*copy, -25);
  EXPECT_EQ(copy->AnchoredPosition(), Vector2(0, -25));
  EXPECT_FLOAT_EQ(RectTransform::StaticType().FindProperty("sizeDelta.x")->get(*copy), -20);
}

// Counts the size changes reported to its object.
class SizeWatcher : public engine::UIBehaviour {
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransforms, OnlyRealChangesAreReported) {
  RectTransform* c = Child(Parent());
  auto* w = c->gameObject()->AddComponent<SizeWatcher>();
  c->SetSizeDelta({100, 100});  // the default: no change
  c->SetAnchoredPosition({5, 5});  // moves, same size
  EXPECT_EQ(w->changes, 0);
  c->SetSizeDelta({50, 100});
  EXPECT_EQ(w->changes, 1);
  // The child moves with the parent's centre when the width goes from 200 to 300, yet its size
  // stays 50 x 100, and a move alone is not reported.
  static_cast<RectTransform*>(c->Parent())->SetSizeDelta({300, 100});  // its anchors do not stretch
  EXPECT_EQ(w->changes, 1);
}

// Every way a child joins a list puts it last and lays it out against its
// new parent; the siblings keep their order and indices, and are not laid out
// again or told of a size change.
TEST_F(RectTransforms, ChildrenJoinAtTheEndLaidOutAndSiblingsKeepTheirPlaces) {
  RectTransform* p = Parent();
  // With anchors at the parent's corners and a zero size delta, the rect is exactly the parent's,
  // so its size shows which parent it was last laid out against.
  auto stretched = [](RectTransform* r) {
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    return r;
  };
  RectTransform* a = stretched(Child(p));
  // The other parent keeps the default 100 x 100. A child coming from it with a rect of 200 x 100
  // must have been laid out again by its new parent.
  auto* other = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Other")->transform());
  RectTransform* pattern = stretched(Child(other));
  RectTransform* elsewhere = stretched(Child(other));
  // Added after this child has been set up, so it counts only what the later joins cause.
  auto* watchA = a->gameObject()->AddComponent<SizeWatcher>();
  struct Step {
    const char* how;
    bool stretched;
    std::function<RectTransform*()> add;
  };
  // The additions are stored as functions and run one by one in the loop, so the list is checked
  // after each of them.
  const Step steps[] = {
      {"created under the parent", false, [&] { return Child(p); }},
      {"copied under the parent", true, [&] { return static_cast<RectTransform*>(engine::Instantiate(*pattern->gameObject(), p)->transform()); }},
      {"moved from another parent", true, [&] { elsewhere->SetParent(p, false); return elsewhere; }},
  };
  // The list the parent should have at each point. It starts with the child already there, and
  // each new one is appended.
  std::vector<engine::Transform*> order{a};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.how);
    RectTransform* child = step.add();
    order.push_back(child);
    ASSERT_EQ(p->Children(), order);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->GetSiblingIndex(), static_cast<int>(i));
    // Local positions are measured from the parent's pivot at its lower left, so the centre is
    // (100, 50) for point anchors and stretched ones alike.
    EXPECT_EQ(child->LocalPosition(), Vector3(100, 50, 0)) << "placed at the new parent's centre";
    if (step.stretched) {
      EXPECT_EQ(child->GetRect(), Rect(-100, -50, 200, 100)) << "sized by the new parent";
    }
  }
  EXPECT_EQ(watchA->changes, 0) << "a sibling is not laid out again";

  // Moving within the list and leaving it keep the others in order.
  order[1]->SetAsLastSibling();
  EXPECT_EQ(p->Children(), (std::vector<engine::Transform*>{order[0], order[2], order[3], order[1]}));
  EXPECT_EQ(order[1]->GetSiblingIndex(), 3);
  // Destroyed at once, so the list closes up straight away: the moved child drops from index 2 to
  // 1 and the created one from 3 to 2. `order` itself is not updated, and its entry 2 must not be
  // used from here on.
  engine::Object::DestroyImmediate(order[2]->gameObject());
  EXPECT_EQ(p->Children(), (std::vector<engine::Transform*>{order[0], order[3], order[1]}));
  EXPECT_EQ(order[3]->GetSiblingIndex(), 1);
  EXPECT_EQ(order[1]->GetSiblingIndex(), 2);
}

}  // namespace
