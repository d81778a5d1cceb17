#include "debug/window/ToolTipView.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/debugui/DebugUI.h"
#include "engine/render/RenderSystem.h"

namespace Window {

void ToolTipView::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void ToolTipView::OnDestroy() {
  if (instance == this) instance = nullptr;
}

ToolTipView* ToolTipView::Instance() {
  if (!instance) instance = engine::FindObjectOfType<ToolTipView>(true);
  return instance;
}

bool ToolTipView::IsActive() const { return gameObject() && gameObject()->ActiveSelf(); }

engine::Vector2 ToolTipView::PreferredSize() const {
  engine::DebugUI* gui = engine::DebugUI::Find();
  if (!gui || !ImGui::GetCurrentContext()) return {0, 0};
  ImVec2 size = ImGui::CalcTextSize(TooltipText.c_str());
  const ImVec2 pad = ImGui::GetStyle().WindowPadding;
  return {size.x + 2 * pad.x, size.y + 2 * pad.y};
}

void ToolTipView::ShowTooltip(const std::string& text, engine::Vector3 at) {
  TooltipText = text;
  position = at;
  // Twice: a text's preferred size may change once its box has been sized.
  BackImageSize = PreferredSize();
  BackImageSize = PreferredSize();
  gameObject()->SetActive(true);
}

void ToolTipView::HideTooltip() { gameObject()->SetActive(false); }

void ToolTipView::LateUpdate() {
  if (!engine::DebugUI::IsDrawing()) return;
  // Over every window: the foreground of the GUI frame.
  const float height = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  const engine::Vector3 back = position + DefaultPosition;
  const ImVec2 min(back.x, height - back.y), max(min.x + BackImageSize.x, min.y + BackImageSize.y);
  const ImVec2 pad = ImGui::GetStyle().WindowPadding;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled(min, max, IM_COL32(24, 26, 40, 235));
  draw->AddRect(min, max, IM_COL32(92, 112, 255, 255));
  draw->AddText(ImVec2(min.x + pad.x, min.y + pad.y), IM_COL32(255, 255, 255, 255), TooltipText.c_str());
}

}  // namespace Window
