// Dear ImGui frames on the headless runtime: windows drawn by the engine's
// renderer off-screen, input from the engine's input system.
#include <gtest/gtest.h>
#include <imgui.h>

#include <stdexcept>

#include "engine/debugui/DebugUI.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/UiTest.h"

namespace {

class DebugUITest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    gui = &engine::DebugUI::Get();
  }
  // A window at a fixed place with one button; remembers where the button is
  // (in GUI coordinates, y down) and how often it was clicked.
  void AddButtonWindow() {
    gui->AddWindow("Probe", [this] {
      ImGui::SetWindowPos(ImVec2(20, 20), ImGuiCond_Always);
      ImGui::SetWindowSize(ImVec2(200, 120), ImGuiCond_Always);
      if (ImGui::Button("Press me", ImVec2(120, 30))) ++clicks;
      ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
      button = {(min.x + max.x) / 2, (min.y + max.y) / 2};
    });
  }
  // The button's centre as a screen point (y up).
  engine::Vector2 ButtonOnScreen() const { return {button.x, static_cast<float>(height) - button.y}; }

  engine::DebugUI* gui = nullptr;
  engine::Vector2 button{0, 0};
  int clicks = 0;
};

TEST_F(DebugUITest, AWindowIsDrawnOverTheFrameOffScreen) {
  AddButtonWindow();
  Step(2);
  auto frame = Capture();
  // The title bar of the focused window is blue; the screen around it keeps the clear colour.
  engine::Color32 title = PixelAt(*frame, 120, height - 28);
  EXPECT_GT(title.b, title.r + 40) << int(title.r) << "," << int(title.g) << "," << int(title.b);
  EXPECT_EQ(PixelAt(*frame, 300, 20), (engine::Color32{0, 0, 0, 255}));
  // The button's label is text from the font atlas: some pixel of the button is bright.
  engine::Vector2 b = ButtonOnScreen();
  int brightest = 0;
  for (int x = static_cast<int>(b.x) - 50; x < b.x + 50; ++x)
    for (int y = static_cast<int>(b.y) - 8; y < b.y + 8; ++y) brightest = std::max<int>(brightest, PixelAt(*frame, x, y).r);
  EXPECT_GT(brightest, 180);
}

TEST_F(DebugUITest, AMouseClickOnAButtonFiresItOnce) {
  AddButtonWindow();
  Step(2);
  auto& input = engine::InputSystem::Get();
  input.MouseMove(ButtonOnScreen());
  Step();
  input.MouseButton(0, true);
  Step();
  input.MouseButton(0, false);
  Step(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(gui->WantsPointer()) << "the pointer is over a GUI window";
  input.MouseMove({300, 200});
  Step(2);
  EXPECT_FALSE(gui->WantsPointer());
}

TEST_F(DebugUITest, AFingerStandsInForTheMouse) {
  AddButtonWindow();
  Step(2);
  auto& input = engine::InputSystem::Get();
  input.TouchDown(0, ButtonOnScreen());
  Step(2);
  input.TouchUp(0, ButtonOnScreen());
  Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DebugUITest, TypedTextReachesAFocusedField) {
  std::string text = "ab";
  gui->AddWindow("Field", [&] {
    ImGui::SetWindowPos(ImVec2(10, 10), ImGuiCond_Always);
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    if (ImGui::InputText("##text", buffer, sizeof buffer)) text = buffer;
  });
  Step(2);
  auto& input = engine::InputSystem::Get();
  input.TextInput("cd");
  Step(2);
  input.Key(engine::KeyCode::Backspace, true);
  Step();
  input.Key(engine::KeyCode::Backspace, false);
  Step(2);
  EXPECT_EQ(text, "c") << "focusing the field selects its text, which the typing replaces";
  EXPECT_TRUE(gui->WantsKeyboard());
}

TEST_F(DebugUITest, GuiCallsAreOpenOnlyInsideAFrameAndAFailingWindowIsLogged) {
  EXPECT_FALSE(engine::DebugUI::IsDrawing());
  bool drawingInBody = false;
  int calls = 0;
  gui->AddWindow("Broken", [&] {
    drawingInBody = engine::DebugUI::IsDrawing();
    if (++calls == 1) throw std::runtime_error("table missing");
    ImGui::TextUnformatted("fine");
  });
  int keep = gui->AddWindow("Other", [] {});
  Step(3);
  EXPECT_TRUE(drawingInBody);
  EXPECT_FALSE(engine::DebugUI::IsDrawing()) << "the frame closes in the render phase";
  EXPECT_EQ(calls, 3) << "the window goes on being drawn";
  EXPECT_EQ(log->Texts(engine::LogLevel::Error),
            std::vector<std::string>{"DebugUI: window 'Broken': table missing"});
  gui->RemoveWindow(keep);
  EXPECT_NO_THROW(Capture()) << "a capture after the frame draws its GUI again";
}

}  // namespace
