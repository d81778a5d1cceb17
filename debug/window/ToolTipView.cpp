#include "debug/window/ToolTipView.h"

#include <imgui.h>

#include <cfloat>

#include "engine/core/GameObject.h"
#include "engine/debugui/DebugUI.h"
#include "engine/render/RenderSystem.h"

namespace Window {
namespace {

// Room round the text on its backing, in GUI pixels.
constexpr float kPadding = 6;

}  // namespace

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
  // The font at its own size, as the view draws it, whatever window asks.
  const ImFont* font = ImGui::GetFont();
  const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, TooltipText.c_str());
  return {size.x + 2 * kPadding, size.y + 2 * kPadding};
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
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled(min, max, IM_COL32(24, 26, 40, 235));
  draw->AddRect(min, max, IM_COL32(92, 112, 255, 255));
  const ImFont* font = ImGui::GetFont();
  draw->AddText(font, font->FontSize, ImVec2(min.x + kPadding, min.y + kPadding), IM_COL32(255, 255, 255, 255),
                TooltipText.c_str());
}

}  // namespace Window
