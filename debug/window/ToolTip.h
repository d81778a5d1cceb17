#pragma once
// The tool tip of the last drawn GUI item: its text next to the pointer
// while the pointer is over it (or the item has keyboard focus).
namespace Window {

struct ToolTipTrigger {
  static void After(const char* text);
};

}  // namespace Window
