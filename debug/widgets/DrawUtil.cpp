/*
 * Builds a closed outline and returns its segments whether or not a GUI frame is open; only the
 * drawing depends on one.
 */
#include "debug/widgets/DrawUtil.h"

#include <imgui.h>

#include "engine/debugui/DebugUI.h"
#include "engine/render/RenderSystem.h"

std::vector<std::pair<engine::Vector2, engine::Vector2>> DrawUtil::Rect(engine::Color color,
                                                                        const std::vector<engine::Vector2>& points) {
  std::vector<std::pair<engine::Vector2, engine::Vector2>> segments;
  // Writing i + 1 < size keeps an empty list from wrapping the unsigned count. Two points yield
  // the same segment twice, once here and once from the closing step.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) segments.emplace_back(points[i], points[i + 1]);
  if (points.size() > 1) segments.emplace_back(points.front(), points.back());
  if (!engine::DebugUI::IsDrawing()) return segments;
  const float height = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  ImU32 c = ImGui::GetColorU32(ImVec4(color.r, color.g, color.b, color.a));
  for (auto& [a, b] : segments)
    ImGui::GetBackgroundDrawList()->AddLine(ImVec2(a.x, height - a.y), ImVec2(b.x, height - b.y), c);
  return segments;
}
