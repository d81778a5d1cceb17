// A tool window the debug menu shows, closed by its own close button or a
// middle click: its menu item goes off with it, and the item opens it again.
#include <gtest/gtest.h>

#include <string>

#include "debug/overlay/DebugRoot.h"
#include "debug/window/WindowBase.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

using Window::WindowBase;

class ToolWindowCloseTest : public tw::test::OverlayTest {
 protected:
  const DebugScene::DebugMenuItem* View(const std::string& path) {
    // The result is null while the item is not on screen, for example when its folder's column is
    // closed.
    return DebugScene::DebugRoot::Ins()->DispMenu->FindView(path);
  }
};

TEST_F(ToolWindowCloseTest, ClosingAWindowTurnsItsItemOffAndTheItemOpensItAgain) {
  enum By { CloseButton, MiddleClick };
  struct Case {
    const char* folder;
    const char* item;
    By by;
  } cases[] = {{"/Data", "TP", CloseButton},
               {"/Windows", "Example", CloseButton},
               {"/Windows", "Example", MiddleClick},
               {"/Characters", "Growth", CloseButton}};
  OpenMenu();
  for (const Case& c : cases) {
    const std::string path = std::string(c.folder) + "/" + c.item;
    SCOPED_TRACE(path + (c.by == CloseButton ? " by its button" : " by a middle click"));
    // The two Example cases share a folder whose column may still be open from the first; another
    // click on the folder would close it.
    if (!View(path)) ClickItem(c.folder);
    ClickItem(path);
    const DebugScene::DebugMenuItem* view = View(path);
    // A failed ASSERT inside ClickItem leaves only that helper, so the view is checked here again
    // before it is used.
    ASSERT_NE(view, nullptr);
    engine::Ptr<engine::GameObject> target = view->Item->Target;
    ASSERT_TRUE(target && target->ActiveSelf()) << "the item shows its window";
    WindowBase* window = target->GetComponent<WindowBase>();
    ASSERT_NE(window, nullptr);
    // The window has to be drawn before its controls have centres to click.
    Step(2);

    if (c.by == CloseButton) {
      ClickAt(window->ControlCentre(WindowBase::Control::Close));
    } else {
      // The pointer rests on the body for a frame before button 2 goes down, so the click belongs
      // to this window.
      Input().MouseMove(window->ControlCentre(WindowBase::Control::Body)).Wait().MouseButton(2, true).Wait().MouseButton(2, false);
      Step(4);
    }
    // Closing must only deactivate the object: the same target and window pointers are used again
    // for the reopening below.
    ASSERT_TRUE(target) << "closing keeps the window for the next opening";
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_FALSE(View(path)->Toggle) << "the menu no longer shows it ticked";
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(engine::Preferences::GetFloat(view->Item->Key(), -1), 0.0f);

    ClickItem(path);
    EXPECT_TRUE(target->ActiveSelf()) << "ticking the item opens the window again";
    EXPECT_TRUE(View(path)->Toggle);
    Step(2);
    EXPECT_NE(window->ControlCentre(WindowBase::Control::Close), (engine::Vector2{0, 0})) << "and it is drawn";
    // This also leaves the item off, so a later case for the same item again starts by ticking it
    // on.
    ClickItem(path);
    EXPECT_FALSE(target->ActiveSelf()) << "unticking still closes it";
  }
}

}  // namespace
