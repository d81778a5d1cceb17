// The tool widgets in a GUI window on the headless runtime, clicked and typed
// into through the engine's input.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>

#include "engine/debugui/DebugUI.h"
#include "engine/input/Input.h"
#include "masterdata/tools/GUILayoutUtil.h"
#include "masterdata/tools/GUIUtil.h"
#include "tests/support/UiTest.h"

namespace {

using Rekkon::GUILayoutUtil;
using Rekkon::GUIUtil;

// Tests build their controls through Window, let Probe note where the last one was drawn, step
// frames so that it has been laid out, and then aim Click at the noted point.
class ToolWidgets : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    gui = &engine::DebugUI::Get();
  }
  // A window over the whole screen whose body is `body`.
  void Window(std::function<void()> body) {
    // The window keeps calling the body on later frames, long after this call returns. The body is
    // therefore moved into the callback, and the locals a test captures by reference must live
    // through its last Step.
    gui->AddWindow("Tool", [this, body = std::move(body)] {
      ImGui::SetWindowPos(ImVec2(0, 0), ImGuiCond_Always);
      ImGui::SetWindowSize(ImVec2(static_cast<float>(width), static_cast<float>(height)), ImGuiCond_Always);
      body();
    });
  }
  // Remembers the last drawn control's centre (GUI coordinates, y down) and its right end.
  void Probe() {
    // ImGui answers for the item submitted last, so Probe has to come straight after the control
    // it measures. The right point lies two pixels inside the edge so that a click there still
    // hits.
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    centre = {(min.x + max.x) / 2, (min.y + max.y) / 2};
    right = {max.x - 2, (min.y + max.y) / 2};
  }
  // Input counts y upwards and the GUI counts it downwards: on a screen 600 high, GUI y 10 becomes
  // 590.
  engine::Vector2 OnScreen(engine::Vector2 p) const { return {p.x, static_cast<float>(height) - p.y}; }
  void Click(engine::Vector2 guiPoint, int button = 0) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(OnScreen(guiPoint));
    // Movement, press and release each get a frame of their own, so the GUI sees the pointer over
    // the control before the button goes down and does not see press and release at once.
    Step();
    input.MouseButton(button, true);
    Step();
    input.MouseButton(button, false);
    Step(2);
  }

  engine::DebugUI* gui = nullptr;
  engine::Vector2 centre{0, 0};
  engine::Vector2 right{0, 0};
};

TEST_F(ToolWidgets, AFoldOutOpensOnAClickAndDrawsItsBodyOnlyWhileOpen) {
  bool open = false;
  int bodies = 0, labels = 0, changes = 0;
  Window([&] {
    GUILayoutUtil::FoldOut(
        open, "Songs", [&] { ++bodies; }, [&] { ++labels; });
    Probe();  // neither action draws anything: the last item is the button
    GUIUtil::GUIChanged([&] { ++changes; });
  });
  Step(2);
  EXPECT_EQ(bodies, 0);
  EXPECT_GT(labels, 0) << "the label action runs closed as well";
  Click(centre);
  EXPECT_TRUE(open);
  // Click runs four frames, so a change reported on every frame, or on both press and release,
  // would count higher than 1.
  EXPECT_EQ(changes, 1) << "the click is one change, reported once";
  // Counted afresh here because the body may already have been drawn in the last frames of Click.
  int before = bodies;
  Step(2);
  EXPECT_EQ(bodies, before + 2) << "open: the body is drawn every frame";
}

TEST_F(ToolWidgets, AReversedToggleEditsTheInvertedValue) {
  bool hidden = true;
  Window([&] {
    GUIUtil::Toggle(hidden, "Show rows", true, 0);
    Probe();
  });
  Step(2);
  Click({centre.x - 40, centre.y});
  EXPECT_FALSE(hidden) << "the box showed 'not hidden' unchecked; checking it clears the value";
}

TEST_F(ToolWidgets, ADisabledFieldTakesNoClicks) {
  bool on = false;
  Window([&] {
    GUIUtil::EnableField(false, [&] {
      GUILayoutUtil::Toggle(on, "Locked");
      // Probe runs inside the disabled scope: the control still has a rectangle to aim at,
      // although it takes no input.
      Probe();
    });
  });
  Step(2);
  Click({centre.x - 20, centre.y});
  EXPECT_FALSE(on);
}

TEST_F(ToolWidgets, ANumberTypedIntoAnIntFieldIsCleanedAndRead) {
  int value = 0;
  Window([&] {
    GUIUtil::IntField(value, "Level", 120, true);
    Probe();
  });
  Step(2);
  // The click at the right end puts the caret behind the initial 0, so that Backspace deletes it.
  // With the caret in front, the 0 would stay and the text would become 1-20.
  Click(right);
  auto& input = engine::InputSystem::Get();
  input.Key(engine::KeyCode::Backspace, true);
  Step();
  input.Key(engine::KeyCode::Backspace, false);
  Step();
  // The minus sign between the digits is taken as the sign of the whole number and the digits are
  // joined, so 1-2 reads as -12.
  input.TextInput("1-2");
  Step(2);
  EXPECT_EQ(value, -12);
}

TEST_F(ToolWidgets, TheSecondaryButtonOnTheLastControlIsTakenOnce) {
  bool on = false;
  int menus = 0, second = 0;
  Window([&] {
    GUILayoutUtil::Toggle(on, "Row");
    Probe();
    // Both calls ask about the same toggle in the same frame, so the order decides: the first one
    // takes the press and the second finds nothing.
    if (GUILayoutUtil::LastContextMenu()) ++menus;
    if (GUILayoutUtil::LastContextMenu()) ++second;
  });
  Step(2);
  Click({centre.x - 20, centre.y}, 1);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(second, 0) << "the press is used up by the first taker";
  EXPECT_FALSE(on) << "the secondary button does not toggle";
}

TEST_F(ToolWidgets, OutsideAGuiFrameTheWidgetsDoNothing) {
  bool open = true;
  int bodies = 0;
  // No window is added and no frame is stepped, so the widgets run with no GUI frame to draw into.
  // Even with open set, the body must not run.
  GUILayoutUtil::FoldOut(open, "Songs", [&] { ++bodies; });
  EXPECT_EQ(bodies, 0);
  // The slider hands back the value it was given, so a caller that assigns the result keeps its 3.
  EXPECT_EQ(GUIUtil::IntSlider(3, 0, 10, "x", 50, 100), 3);
  EXPECT_TRUE(open);
}

}  // namespace
