// A debug GUI window over the game's UI takes the presses made on it: the
// button beneath sees neither the press nor the release; presses beside
// the window, and presses the UI already holds, reach the UI as before.
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/debugui/DebugUI.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

struct PressCase {
  const char* name;
  bool touch;
  Vector2 down;
  Vector2 up;
  int buttonClicks;
  int guiClicks;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class DebugGuiOverUi : public tw::test::UiTest, public ::testing::WithParamInterface<PressCase> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A button of 100 x 50 centred on the screen (x 110..210, y 95..145).
    engine::Canvas* canvas = MakeCanvas();
    auto* image = MakeImage("Button", canvas->transform(), {0, 0}, {100, 50}, {1, 1, 1, 1});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.AddListener([this] { ++buttonClicks; });
    // A GUI window over its left half: x 20..160, y 70..220 on screen.
    engine::DebugUI::Get().AddWindow("Over", [this] {
      ImGui::SetWindowPos(ImVec2(20, 20), ImGuiCond_Always);
      ImGui::SetWindowSize(ImVec2(140, 150), ImGuiCond_Always);
      if (ImGui::Button("Body", ImVec2(-FLT_MIN, -FLT_MIN))) ++guiClicks;
    });
    Step(2);
  }
  int buttonClicks = 0;
  int guiClicks = 0;
};

TEST_P(DebugGuiOverUi, APressIsTheGuisOrTheUisButNeverBoth) {
  const PressCase& c = GetParam();
  engine::InputScript script;
  if (c.touch) {
    script.Down(0, c.down).Wait().Move(0, c.up).Wait().Up(0, c.up);
  } else {
    script.MouseMove(c.down).Wait().MouseButton(0, true).Wait().MouseMove(c.up).Wait().MouseButton(0, false);
  }
  Step(8);
  EXPECT_EQ(buttonClicks, c.buttonClicks);
  EXPECT_EQ(guiClicks, c.guiClicks);
}

constexpr Vector2 kUnderWindow{130, 120};
constexpr Vector2 kBesideWindow{190, 120};

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugGuiOverUi,
    ::testing::Values(PressCase{"mouseOnTheWindow", false, kUnderWindow, kUnderWindow, 0, 1},
                      PressCase{"mouseBesideTheWindow", false, kBesideWindow, kBesideWindow, 1, 0},
                      PressCase{"touchOnTheWindow", true, kUnderWindow, kUnderWindow, 0, 1},
                      PressCase{"touchBesideTheWindow", true, kBesideWindow, kBesideWindow, 1, 0},
                      // The UI holds the press: its release over the window still clicks.
                      PressCase{"touchReleasedUnderTheWindow", true, kBesideWindow, kUnderWindow, 1, 0},
                      PressCase{"mouseReleasedUnderTheWindow", false, kBesideWindow, kUnderWindow, 1, 0},
                      // The GUI holds the press: its release beside the window is no click of the UI's.
                      PressCase{"touchReleasedBesideTheWindow", true, kUnderWindow, kBesideWindow, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
