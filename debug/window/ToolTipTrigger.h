#pragma once
// The tool tip of one window element: call After right after the element's
// GUI item. The pointer entering the item shows the text at the pointer, the
// item taking keyboard focus shows it at the item; the pointer leaving, the
// focus going and the trigger's end hide the view again.
#include <string>

#include "engine/core/Math.h"

namespace Window {

class ToolTipTrigger {
 public:
  ToolTipTrigger() = default;
  explicit ToolTipTrigger(std::string text) : text(std::move(text)) {}
  ToolTipTrigger(const ToolTipTrigger&) = delete;
  ToolTipTrigger& operator=(const ToolTipTrigger&) = delete;
  ~ToolTipTrigger();

  std::string text;

  // Follows the GUI item drawn last.
  void After();

 private:
  void Hide();

  bool hovered_ = false;
  bool selected_ = false;
};

}  // namespace Window
