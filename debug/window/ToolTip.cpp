/*
 * Shows a tip for the item submitted just before the call; null or empty text shows nothing.
 */
#include "debug/window/ToolTip.h"

#include <imgui.h>

namespace Window {

void ToolTipTrigger::After(const char* text) {
  if (!text || !*text) return;
  if (ImGui::IsItemHovered() || ImGui::IsItemFocused()) ImGui::SetTooltip("%s", text);
}

}  // namespace Window
