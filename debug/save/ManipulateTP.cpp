/*
 * Changes the point balance of the loaded actor record through buttons. A push picks its amount
 * from one step table, which also makes the captions, so caption and effect cannot drift apart.
 * Without an actor record the buttons do nothing and no balance is shown.
 */
#include "debug/save/ManipulateTP.h"

#include <imgui.h>

#include <string>

#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"

namespace DebugScene {

void ManipulateTP::Reset() {
  if (auto* actor = UserData::Actor()) actor->SetTP(0);
}
void ManipulateTP::Add(int i) {
  // Add(1) adds 100 and Sub(1) takes the same 100 away; an index outside 0 to 3 is ignored.
  if (auto* actor = UserData::Actor(); actor && i >= 0 && i < 4) actor->IncrementTP(kSteps[i]);
}
void ManipulateTP::Sub(int i) {
  if (auto* actor = UserData::Actor(); actor && i >= 0 && i < 4) actor->IncrementTP(-kSteps[i]);
}

void ManipulateTP::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(100 * scale, 32 * scale);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  if (ImGui::Button("Reset", size)) Reset();
  ImGui::SameLine();
  if (auto* actor = UserData::Actor()) ImGui::Text("%lld TP", static_cast<long long>(actor->TP));
  for (int i = 0; i < 4; ++i) {
    if (i) ImGui::SameLine();
    std::string text = "+" + std::to_string(kSteps[i]);
    if (ImGui::Button(text.c_str(), size)) Add(i);
  }
  for (int i = 0; i < 4; ++i) {
    if (i) ImGui::SameLine();
    // The sign also keeps this row's ImGui IDs apart from the row above.
    std::string text = "-" + std::to_string(kSteps[i]);
    if (ImGui::Button(text.c_str(), size)) Sub(i);
  }
}

}  // namespace DebugScene
