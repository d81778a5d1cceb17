/*
 * Shows the shader variants as checkboxes that act as a radio group, loading the choice from the
 * preferences once and writing it back on each pick.
 */
#include "debug/widgets/BackGroundShader.h"

#include <imgui.h>

#include "engine/storage/Preferences.h"

namespace {
// The play background's shader variants, in value order.
constexpr const char* kNames[] = {"Default", "AlphaFader", "ScrollFader", "DisolveFader"};
}

BackGroundShader::BackGroundShader() {
  // A stored value outside 0 to 3 matches no index, so every toggle starts off.
  int stored = engine::Preferences::GetInt(kKey, 1);
  for (int i = 0; i < 4; ++i) Toggles.push_back(i == stored);
}

void BackGroundShader::OnToggle(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(Toggles.size())) return;
  Toggles[static_cast<std::size_t>(index)] = on;
  // Unticking the current variant leaves no toggle on, while the preference keeps its value.
  if (!on) return;
  engine::Preferences::SetInt(kKey, index);
  // The toggles are a group: one is on.
  for (std::size_t i = 0; i < Toggles.size(); ++i) Toggles[i] = static_cast<int>(i) == index;
}

void BackGroundShader::Draw(float /*scale*/) {
  for (int i = 0; i < static_cast<int>(Toggles.size()); ++i) {
    if (i) ImGui::SameLine();
    bool on = Toggles[static_cast<std::size_t>(i)];
    if (ImGui::Checkbox(kNames[i], &on)) OnToggle(i, on);
  }
}
