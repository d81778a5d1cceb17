/*
 * Grows the main character and the partner by hand from an ImGui window. DrawContent keeps the
 * typed text in BaseExpInput and runs a handler for each pressed button, and the handlers reach
 * the records through UserData::Actor(). OnSimulate changes the records without a save call, so
 * OnSave has to follow if the growth is to be written. OnReset creates fresh status records and
 * saves them at once.
 */
#include "debug/characters/ActorSimulator.h"

#include <imgui.h>

#include <optional>

#include "debug/characters/ActorSelectWindow.h"
#include "debug/window/WindowExtension.h"
#include "engine/core/GameObject.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPair.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/userdata/UserData.h"

namespace DebugScene {

void ActorSimulator::Awake() {
  WindowBase::Awake();
  label = "Growth";
}

bool ActorSimulator::OnSimulate() {
  UserDatas::ActorData* actor = UserData::Actor();
  const std::optional<int> parsed = Window::WindowExtension::TryParseInt(BaseExpInput);
  if (!actor || !parsed) return false;
  const int baseExp = *parsed;
  actor->MainStatus()->AddExp(static_cast<float>(baseExp));
  // Integer division drops the half: an input of 25 gives the main character 25 and the partner
  // 12.
  actor->PartnerStatus()->AddExp(static_cast<float>(baseExp / 2));
  const auto pair = actor->MainPartnerPair();
  pair->PlayCount += 1;
  pair->PlayCompleteCount += 1;
  pair->Affection += 10;
  // The picker's texts show levels, so an open one is rebuilt from the changed records.
  if (auto* picker = engine::FindObjectOfType<ActorSelectWindow>()) picker->Refresh();
  return true;
}

void ActorSimulator::OnSave() {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) return;
  actor->MainStatus()->Save();
  actor->PartnerStatus()->Save();
  if (const ID::ActorID skill = actor->MainStatus()->SkillActorID; skill.IsValid())
    UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(skill), true)->Save();
  auto& pairs = UserDatas::ActorPairFiles::Ins();
  // A pair has one record for each order of the two IDs, so both are fetched and then saved under
  // their own keys.
  actor->MainPartnerPair();
  actor->PartnerMainPair();
  pairs.Save(UserDatas::ActorPairKey(actor->MainID, actor->PartnerID));
  pairs.Save(UserDatas::ActorPairKey(actor->PartnerID, actor->MainID));
}

void ActorSimulator::OnReset() {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) return;
  auto& files = UserDatas::ActorStatusFiles::Ins();
  // Replaces status records only; the play counts and affection in the pair records are not part
  // of this loop.
  for (ID::ActorID id : {actor->MainID, actor->PartnerID}) {
    const UserDatas::ActorStatusKey key(id);
    files.Save(key, files.Create(key));
  }
}

void ActorSimulator::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(120 * scale, 32 * scale);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  ImGui::TextUnformatted("BaseExp");
  ImGui::SameLine(100 * scale);
  ImGui::SetNextItemWidth(160 * scale);
  char buffer[32] = {};
  // The last byte stays zero as terminator, so at most 31 characters reach the input field.
  BaseExpInput.copy(buffer, sizeof buffer - 1);
  if (ImGui::InputText("##BaseExp", buffer, sizeof buffer)) BaseExpInput = buffer;
  Controls.Record("BaseExp");
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, ImGui::GetCursorScreenPos().y + 4 * scale));
  if (ImGui::Button("Simulate", size)) OnSimulate();
  Controls.Record("Simulate");
  ImGui::SameLine();
  if (ImGui::Button("Save", size)) OnSave();
  Controls.Record("Save");
  ImGui::SameLine();
  if (ImGui::Button("Reset", size)) OnReset();
  Controls.Record("Reset");
}

}  // namespace DebugScene
