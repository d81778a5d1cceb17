#pragma once
// The whole game with the debug overlay: Left Control + D, clicks on menu
// items by path and on a tool window's own GUI items.
#include <gtest/gtest.h>

#include <string>

#include "debug/overlay/DebugRoot.h"
#include "debug/window/ControlPoints.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTest.h"

namespace tw::test {

class OverlayTest : public GameTest {
 protected:
  static constexpr int kLeftControl = 0x400000E0;

  DebugScene::DebugRoot* OpenMenu() {
    DebugScene::DebugRoot* root = DebugScene::DebugRoot::Ins();
    Step(2);
    Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
    Step(4);
    return root;
  }
  void ClickItem(const std::string& path) {
    const DebugScene::DebugMenuItem* view = DebugScene::DebugRoot::Ins()->DispMenu->FindView(path);
    ASSERT_NE(view, nullptr) << path << " is not shown";
    ClickAt(view->centre);
  }
  void ClickAt(engine::Vector2 at) {
    Input().MouseMove(at).Wait().MouseButton(0, true).Wait().MouseButton(0, false);
    Step(4);
  }
  // A GUI item a tool window drew in the last frame.
  void ClickControl(const Window::ControlPoints& controls, const std::string& name) {
    ASSERT_TRUE(controls.Has(name)) << name << " was not drawn";
    ClickAt(controls.Centre(name));
  }
  // The window the menu item shows, once it is open.
  template <class TWindow>
  TWindow* OpenWindow(const std::string& folder, const std::string& item) {
    // The folder's column may be open already; a second click would close it.
    if (!DebugScene::DebugRoot::Ins()->DispMenu->FindView(folder + "/" + item)) ClickItem(folder);
    ClickItem(folder + "/" + item);
    Step(2);
    return engine::FindObjectOfType<TWindow>();
  }
};

}  // namespace tw::test
