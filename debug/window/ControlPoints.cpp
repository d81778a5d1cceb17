/*
 * Keeps the centre of each named GUI item, flipped from ImGui's downward y to screen pixels with y
 * up.
 */
#include "debug/window/ControlPoints.h"

#include <imgui.h>

#include "engine/render/RenderSystem.h"

namespace Window {

void ControlPoints::Record(const std::string& name) {
  // ImGui reports the rectangle of the last submitted item, so Record must directly follow the
  // item it names.
  ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  const float height = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  centres_[name] = {(min.x + max.x) / 2, height - (min.y + max.y) / 2};
}

engine::Vector2 ControlPoints::Centre(const std::string& name) const {
  auto it = centres_.find(name);
  return it == centres_.end() ? engine::Vector2{0, 0} : it->second;
}

}  // namespace Window
