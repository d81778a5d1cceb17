// Dragging, wheel, inertia, elasticity and normalised position of a scroll view.
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

// A 200 x 100 view (x 60..260, y 70..170) over a 200 x 400 content hung
// from its top edge; only vertical scrolling.
class ScrollView : public tw::test::UiTest {
 protected:
  void Build(engine::ScrollMovementType type, bool inertia) {
    auto* canvas = MakeCanvas();
    auto* view = MakeImage("View", canvas->transform(), {0, 0}, {200, 100}, {1, 1, 1, 1});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    content = MakeRect("Content", view->transform(), {0, 0}, {200, 400});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 400});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = type;
    scroll->inertia = inertia;
  }
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollView, ADragMovesTheContentByThePointerTravelSinceTheDragBegan) {
  Build(engine::ScrollMovementType::Elastic, false);
  Step();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
  engine::InputScript script;
  // Up by 80 in four moves; the drag begins at the first (20 px > 10 px threshold).
  script.Drag(0, {160, 100}, {160, 180}, 4);
  Step(7);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 60);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 60.0f / 300.0f, 1e-4);
}

TEST_F(ScrollView, InertiaCarriesTheContentOnAndSlowsDown) {
  Build(engine::ScrollMovementType::Clamped, true);
  Step();
  engine::InputScript script;
  script.Drag(0, {160, 80}, {160, 160}, 4);
  Step(6);
  float atRelease = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0);
  Step(30);
  float later = content->AnchoredPosition().y;
  EXPECT_GT(later, atRelease);
  Step(600);
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
  EXPECT_LE(content->AnchoredPosition().y, 300.0f);  // clamped: the bottom edge stops at the view's
}

TEST_F(ScrollView, ElasticContentSpringsBackAfterAPullPastTheTop) {
  Build(engine::ScrollMovementType::Elastic, false);
  Step();
  engine::InputScript script;
  script.Drag(0, {160, 160}, {160, 60}, 4);  // pulls the content down past its start
  Step(6);
  float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -75);  // the pull gives less than the pointer travel
  Step(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollView, NormalisedPositionPlacesTheContentAndTheWheelScrolls) {
  Build(engine::ScrollMovementType::Clamped, false);
  Step();
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3);

  scroll->scrollSensitivity = 20;
  engine::InputScript script;
  script.MouseMove({160, 120}).Wait().Scroll({0, 1});  // wheel up shows what is above
  Step(3);
  EXPECT_NEAR(content->AnchoredPosition().y, 130, 1e-3);
}

}  // namespace
