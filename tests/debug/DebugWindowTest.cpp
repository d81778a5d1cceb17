// Debug windows on the headless debug GUI: moving and scaling limits,
// minimising, the background mode, and drags by scripted mouse input.
#include <gtest/gtest.h>

#include "debug/window/ExampleWindow.h"
#include "debug/window/WindowExtension.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/UiTest.h"

namespace {

using Window::WindowBase;

class DebugWindowTest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    width = 1280;
    height = 720;
    UiTest::SetUp();
    window = engine::GameObject::Create("ExampleWindow")->AddComponent<ExampleWindow>();
    window->position = {20, 600};
    Step(2);
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(from);
    Step();
    input.MouseButton(0, true);
    Step();
    for (int i = 1; i <= 4; ++i) {
      input.MouseMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
      Step();
    }
    input.MouseButton(0, false);
    Step(2);
  }
  void Click(engine::Vector2 at, int button = 0) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(at);
    Step();
    input.MouseButton(button, true);
    Step();
    input.MouseButton(button, false);
    Step(2);
  }
  ExampleWindow* window = nullptr;
};

TEST_F(DebugWindowTest, ScalingByACornerFollowsTheDragAndStaysWithinLimits) {
  window->Scaling({window->Width(), 0});
  EXPECT_FLOAT_EQ(window->scale.x, 2);
  EXPECT_FLOAT_EQ(window->scale.y, 2) << "the larger candidate scales both axes";
  window->Scaling({100000, 0});
  EXPECT_FLOAT_EQ(window->scale.x, 4);
  window->scale = {1, 1};
  window->Scaling({-100000, 100000});
  EXPECT_FLOAT_EQ(window->scale.x, 0.25f);
  window->scale = {1, 1};
  window->Scaling({0, -window->Height() * 0.5f});
  EXPECT_FLOAT_EQ(window->scale.y, 1.5f) << "dragging down grows";
}

TEST_F(DebugWindowTest, MovingStopsAtTheScreenEdges) {
  window->Move({10000, 10000});
  EXPECT_FLOAT_EQ(window->position.x, width - window->Width()) << "right side on the right edge";
  EXPECT_FLOAT_EQ(window->position.y, height) << "top on the top edge";
  window->Move({-10000, -10000});
  EXPECT_FLOAT_EQ(window->position.x, 0);
  EXPECT_FLOAT_EQ(window->position.y, window->Height());
  window->SetMinimaize(true);
  window->Move({0, -10000});
  EXPECT_FLOAT_EQ(window->position.y, WindowBase::kHeaderHeight) << "a minimised window keeps only its header on screen";
}

TEST_F(DebugWindowTest, MinimisingHidesTheContentAndTheModeButtonCyclesTheBackground) {
  Click(window->ControlCentre(WindowBase::Control::Header));
  EXPECT_TRUE(window->IsMinimaize());
  for (const auto* child : window->ChildList()) EXPECT_FALSE(child->active);
  Click(window->ControlCentre(WindowBase::Control::Header));
  EXPECT_FALSE(window->IsMinimaize());
  Click(window->ControlCentre(WindowBase::Control::WindowMode));
  EXPECT_EQ(window->WindowMode(), Window::WindowModeID::NoBack);
  Click(window->ControlCentre(WindowBase::Control::WindowMode));
  EXPECT_EQ(window->WindowMode(), Window::WindowModeID::Opacity);
  Click(window->ControlCentre(WindowBase::Control::Body), 1);
  EXPECT_TRUE(window->IsMinimaize()) << "a right click minimises";
}

TEST_F(DebugWindowTest, DragsMoveByTheBodyAndScaleByTheCorner) {
  engine::Vector2 before = window->position;
  engine::Vector2 header = window->ControlCentre(WindowBase::Control::Header);
  Drag(header, {header.x + 40, header.y - 30});
  EXPECT_NEAR(window->position.x, before.x + 40, 0.5f);
  EXPECT_NEAR(window->position.y, before.y - 30, 0.5f);
  EXPECT_FALSE(window->IsMinimaize()) << "a drag of the header is no click";
  EXPECT_EQ(window->DrugMode(), Window::DrugModeID::None);

  engine::Vector2 corner = window->ControlCentre(WindowBase::Control::Corner);
  window->position = {0, static_cast<float>(height)};
  Step(2);
  corner = window->ControlCentre(WindowBase::Control::Corner);
  Drag(corner, {corner.x + window->Width() * 0.5f, corner.y});
  EXPECT_NEAR(window->scale.x, 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(window->position.x, 0) << "scaling leaves the top-left in place";
}

TEST_F(DebugWindowTest, TheCloseButtonDestroysTheWindow) {
  engine::Ptr<ExampleWindow> alive(window);
  Click(window->ControlCentre(WindowBase::Control::Close));
  EXPECT_FALSE(alive);
}

TEST(DebugWindowExtension, ParseIntFallsBackAndClamps) {
  struct Case {
    int value;
    const char* text;
    int max;
    int expected;
  } cases[] = {{3, "7", 10, 7}, {3, "x", 10, 3}, {3, "", 10, 3}, {3, "12", 10, 9}, {3, "-4", 10, 0}, {3, "5a", 10, 3}};
  for (const Case& c : cases) EXPECT_EQ(Window::WindowExtension::ParseInt(c.value, c.text, c.max), c.expected) << c.text;
}

}  // namespace
