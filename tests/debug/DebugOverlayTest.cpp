// The debug overlay over the running game: opened by Left Control + D, its
// menu tree walked by scripted clicks, toggles stored as 0 or 1 under "Debug/".
#include <gtest/gtest.h>

#include "debug/DebugTools.h"
#include "debug/overlay/DebugRoot.h"
#include "debug/widgets/DebugWidgetsWindow.h"
#include "debug/widgets/SystemVoiceMenu.h"
#include "debug/window/ExampleWindow.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"

namespace {

using DebugScene::DebugRoot;
constexpr int kLeftControl = 0x400000E0;

class DebugOverlayTest : public tw::test::GameTest {
 protected:
  // The shortcut works as a switch: the first press shows the menu and the next one hides it.
  // Control stays down until the other key is released.
  void PressCtrlD() {
    Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
    Step(4);
  }
  // Only items now on display can be found, so the parent menu has to be opened first. The
  // assertion leaves just this helper, and the calling test runs on after the failure.
  void ClickItem(const std::string& path) {
    const DebugScene::DebugMenuItem* view = DebugRoot::Ins()->DispMenu->FindView(path);
    ASSERT_NE(view, nullptr) << path << " is not shown";
    engine::Vector2 at = view->centre;
    Input().MouseMove(at).Wait().MouseButton(0, true).Wait().MouseButton(0, false);
    Step(4);
  }
  // A key that was never stored reads as -1, which keeps it apart from a toggle stored as 0.
  static float Stored(const std::string& key) { return engine::Preferences::GetFloat(key, -1); }
};

TEST_F(DebugOverlayTest, TheNormalBuildHasNoOverlay) {
  // Only a normal build can show this, as the shortcut is meant to work in a development build.
  if (DebugTools::Enabled()) GTEST_SKIP() << "a development build";
  PressCtrlD();
  EXPECT_FALSE(DebugRoot::IsExist()) << "players never reach the debug tools";
}

TEST_F(DebugOverlayTest, CtrlDOpensTheMenuAndItsTreeOpensAWindow) {
  DebugRoot* root = DebugRoot::Ins();
  Step(2);
  EXPECT_FALSE(root->IsMenuShown());
  PressCtrlD();
  ASSERT_TRUE(root->IsMenuShown());
  EXPECT_TRUE(root->RootMenu->ActiveSelf());

  ClickItem("/Windows");
  // The item's path starts with a slash and is added to "Debug/" as it stands, hence the double
  // slash in the key.
  EXPECT_EQ(Stored("Debug//Windows"), 1.0f);
  ClickItem("/Windows/Example");
  EXPECT_EQ(Stored("Debug//Windows/Example"), 1.0f) << "a sub-item without a key base is keyed by its path";
  auto* window = engine::FindObjectOfType<ExampleWindow>();
  ASSERT_NE(window, nullptr) << "the item's target window is shown";
  Step(2);
  SaveScreenshot("debug-overlay-example-window");

  // Opening another sub-menu of the column turns the first off (a radio
  // group); the items of the closed column keep their state.
  ClickItem("/Game");
  EXPECT_EQ(Stored("Debug//Windows"), 0.0f);
  EXPECT_EQ(root->DispMenu->FindView("/Windows/Example"), nullptr);
  EXPECT_EQ(Stored("Debug//Windows/Example"), 1.0f);
  ClickItem("/Game/HidePlayMenu");
  EXPECT_EQ(Stored("Debug/HidePlayMenu"), 1.0f) << "a key base names the key";

  PressCtrlD();
  EXPECT_FALSE(root->IsMenuShown());
  EXPECT_FALSE(root->RootMenu->ActiveSelf());
}

TEST_F(DebugOverlayTest, AHalfStoredToggleShowsOnAndAPressStoresZero) {
  // The menu treats 0.5 as on, unlike DebugUtil::GetBool, which accepts only 1.0. A press
  // therefore turns the item off and stores 0, not 1.
  engine::Preferences::SetFloat("Debug/EnableRating", 0.5f);
  DebugRoot* root = DebugRoot::Ins();
  Step(2);
  PressCtrlD();
  ClickItem("/Game");
  const DebugScene::DebugMenuItem* view = root->DispMenu->FindView("/Game/EnableRating");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Toggle);
  ClickItem("/Game/EnableRating");
  EXPECT_EQ(Stored("Debug/EnableRating"), 0.0f);
}

TEST_F(DebugOverlayTest, TheWidgetsWindowPicksTheNavigatorVoice) {
  DebugRoot* root = DebugRoot::Ins();
  Step(2);
  PressCtrlD();
  ASSERT_TRUE(root->IsMenuShown());
  ClickItem("/Windows");
  ClickItem("/Windows/Widgets");
  auto* window = engine::FindObjectOfType<DebugWidgetsWindow>();
  ASSERT_NE(window, nullptr);
  auto before = DataFiles();
  // The handler is called directly, without a click. Index 2 is Marbelle's voice, and the other
  // toggles must go off with it.
  window->Voice->OnToggle(2, true);
  // Gives the change time to reach the saved files before they are compared with the snapshot.
  Step(30);
  EXPECT_EQ(UserData::Config()->System.SystemVoice, ID::SystemVoiceSkinID::Marbelle);
  EXPECT_EQ(window->Voice->Toggles, (std::vector<bool>{false, false, true, false}));
  EXPECT_NE(DataFiles(), before) << "the user data is saved";
  SaveScreenshot("debug-overlay-widgets-window");
}

TEST(DebugShakeInput, TwoReversalsWithinTwoSecondsFireOnce) {
  struct Case {
    const char* name;
    float secondsBetween;
    int expected;
  } cases[] = {{"1.5 s apart", 1.5f, 1}, {"2.1 s apart", 2.1f, 0}};
  for (const Case& c : cases) {
    ShakeInput shake;
    int fired = 0;
    shake.OnShake = [&] { ++fired; };
    const float dt = 0.1f;
    // The first sample only sets a direction, so it counts as no reversal.
    shake.Step({0, 0, 1}, dt);
    shake.Step({0, 0, -1}, dt);  // first reversal
    // Holds the direction so that the second reversal comes exactly the given time after the
    // first. For 1.5 s the loop runs 14 times and the next step is the 15th, at 1.5 s; for 2.1 s
    // it runs 20 times. The added half step keeps float rounding from changing the number of
    // rounds.
    for (float t = 0; t + dt / 2 < c.secondsBetween - dt; t += dt) shake.Step({0, 0, -1}, dt);
    shake.Step({0, 0, 1}, dt);  // second reversal
    // Three more seconds without a reversal must not fire the shake again.
    for (int i = 0; i < 30; ++i) shake.Step({0, 0, 1}, dt);
    EXPECT_EQ(fired, c.expected) << c.name;
  }
  ShakeInput single;
  int fired = 0;
  single.OnShake = [&] { ++fired; };
  single.Step({1, 0, 0}, 0.1f);
  single.Step({-1, 0, 0}, 0.1f);
  for (int i = 0; i < 40; ++i) single.Step({-1, 0, 0}, 0.1f);
  EXPECT_EQ(fired, 0) << "one reversal is no shake";
}

}  // namespace
