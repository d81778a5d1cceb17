// The swipe pivot control on a 1920 x 1080 canvas: swipes past 378 pixels
// throw the panel to an edge; shorter ones and presses beside it do nothing.
#include <gtest/gtest.h>

#include "debug/swipe/SwipePivotControl.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {

class SwipePivotControlTest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    // The size is set before the base SetUp runs, because the edges expected below depend on it,
    // such as 1720 = 1920 - 200.
    width = 1920;
    height = 1080;
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  // A 200 x 100 panel with its pivot at its lower-left corner at (x, y).
  SwipePivotControl* MakePanel(float x, float y) {
    engine::Image* image = MakeImage("Panel", canvas->transform(), {0, 0}, {200, 100}, {0.2f, 0.4f, 0.8f, 1});
    panel = image->rectTransform();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0, 0});
    panel->SetPivot({0, 0});
    panel->SetAnchoredPosition({x, y});
    auto* control = image->gameObject()->AddComponent<SwipePivotControl>();
    // Two frames pass before the control is returned, so a test sees the panel after the control
    // has pulled it onto the canvas.
    Step(2);
    return control;
  }
  // Moves the pointer a frame before pressing, so the press lands at "from". The whole distance is
  // then covered in a single move, and the button is released only after two frames at "to".
  void Swipe(engine::Vector2 from, engine::Vector2 to) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(from);
    Step();
    input.MouseButton(0, true);
    Step();
    input.MouseMove(to);
    Step(2);
    input.MouseButton(0, false);
    Step(2);
  }
  engine::Vector2 At() const { return {panel->Position().x, panel->Position().y}; }

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* panel = nullptr;
};

TEST_F(SwipePivotControlTest, ThresholdAndShortSwipes) {
  MakePanel(800, 500);
  EXPECT_FLOAT_EQ(SwipePivotControl::DragThreshold(), 378);
  Swipe({900, 550}, {1200, 550});
  EXPECT_FLOAT_EQ(At().x, 800) << "300 pixels are not enough";
  // 400 pixels pass the threshold of 378 on x alone; y has no travel, so it must keep its 500.
  Swipe({900, 550}, {1300, 550});
  EXPECT_FLOAT_EQ(At().x, 1720) << "right side on the canvas's right edge";
  EXPECT_FLOAT_EQ(At().y, 500);
}

TEST_F(SwipePivotControlTest, ADiagonalSwipeReachesACornerInOneStep) {
  MakePanel(800, 500);
  // Each axis travels 500 pixels, so both must snap from the same swipe.
  Swipe({900, 550}, {400, 50});
  EXPECT_FLOAT_EQ(At().x, 0);
  EXPECT_FLOAT_EQ(At().y, 0);
}

TEST_F(SwipePivotControlTest, APressBesideThePanelStartsNothing) {
  SwipePivotControl* control = MakePanel(800, 500);
  // The travel of 800 pixels would be enough; only the start outside the panel, which covers x 800
  // to 1000 and y 500 to 600, keeps it still.
  Swipe({100, 900}, {900, 900});
  EXPECT_FLOAT_EQ(At().x, 800);
  EXPECT_FALSE(control->IsDrug());
}

TEST_F(SwipePivotControlTest, APanelPartlyOffTheCanvasIsPulledBackAtStart) {
  // The right side would lie at 2050, past 1920, and the bottom at -40.
  MakePanel(1850, -40);
  EXPECT_FLOAT_EQ(At().x, 1720);
  EXPECT_FLOAT_EQ(At().y, 0);
}

}  // namespace
