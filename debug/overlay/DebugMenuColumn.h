#pragma once
// One column of the debug menu: the item views of one menu node.
#include <cstddef>
#include <string>
#include <vector>

#include "debug/overlay/DebugMenuInfo.h"
#include "engine/core/Math.h"

namespace DebugScene {

class WindowDispMenu;

// The view of one menu item: its label and toggle, and where it was drawn.
struct DebugMenuItem {
  DebugMenuInfo::Item* Item = nullptr;
  std::string LabelText;
  bool Toggle = false;
  bool Pressed = false;  // the toggle's target graphic has the pressed colour
  engine::Vector2 centre{0, 0};
};

class DebugMenuColumn {
 public:
  DebugMenuColumn(WindowDispMenu& menu, int index) : Menu(&menu), index_(index) { IsLock = false; }

  // Keeps toggle changes made by the handler from re-entering it.
  static inline bool IsLock = false;

  // Clears the column and fills it from the node (none: only clears).
  void Initialize(DebugMenuInfo* info);
  // Opens the item's sub-menu (others of this column go off), or with none
  // closes the columns to the right.
  void SetChildMenu(DebugMenuInfo::Item* item);
  // The toggle of a view changed to value.
  void OnToggle(std::size_t view, bool value);

  std::vector<DebugMenuItem> ItemObjects;
  WindowDispMenu* Menu;
  int Index() const { return index_; }

 private:
  static void TurnOff(DebugMenuItem& view);
  int index_;
};

}  // namespace DebugScene
