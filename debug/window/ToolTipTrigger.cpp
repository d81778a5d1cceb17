/*
 * Turns ImGui's per-frame hover and focus state into show and hide calls on the shared view,
 * acting only when a state changes from the last frame.
 */
#include "debug/window/ToolTipTrigger.h"

#include <imgui.h>

#include "debug/window/ToolTipView.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace Window {

ToolTipTrigger::~ToolTipTrigger() {
  // Not while the runtime ends: the view may be gone already.
  if ((hovered_ || selected_) && engine::Runtime::IsPlaying()) Hide();
}

void ToolTipTrigger::Hide() {
  if (ToolTipView* view = ToolTipView::Instance()) view->HideTooltip();
}

void ToolTipTrigger::After() {
  const bool hovered = ImGui::IsItemHovered();
  // NavVisible limits this to keyboard or gamepad navigation, so an item focused by a mouse click
  // does not count.
  const bool selected = ImGui::IsItemFocused() && ImGui::GetIO().NavVisible;
  ToolTipView* view = ToolTipView::Instance();
  if (view && !text.empty()) {
    // Hiding comes before showing, so when focus goes as the pointer enters, the tip ends up
    // visible.
    if ((hovered_ && !hovered) || (selected_ && !selected)) view->HideTooltip();
    if (hovered && !hovered_) {
      engine::Vector3 mouse = engine::Input::MousePosition();
      view->ShowTooltip(text, {mouse.x, mouse.y, 0});
    } else if (selected && !selected_) {
      const float height = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
      const ImVec2 min = ImGui::GetItemRectMin();
      view->ShowTooltip(text, {min.x, height - min.y, 0});
    }
  }
  // Stored even when no view exists, so a view made during a hover shows nothing until the pointer
  // enters again.
  hovered_ = hovered;
  selected_ = selected;
}

}  // namespace Window
