/*
 * Draws a debug window with three lists that change the player's main, skill and partner
 * characters, above status texts for the main and the partner. Start fills the option lists and
 * the dictionaries from list index to actor ID, which must agree index by index. DrawContent hands
 * a pick to the matching Set method, which writes it to the player's ActorData. Refresh then reads
 * that data back into the indices and texts, so the texts are built on a change and not for each
 * frame.
 */
#include "debug/characters/ActorSelectWindow.h"

#include <imgui.h>

#include "catalogue/characters/ExpTable.h"
#include "catalogue/characters/SkillExtensions.h"
#include "debug/characters/ActorRecords.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/GenderID.h"
#include "masterdata/ids/SkillID.h"
#include "masterdata/ids/SkillUnitID.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/userdata/UserData.h"

namespace DebugScene {
namespace {

// Searches by value in rising index order; an actor that is not in the map gives the fallback
// index.
int IndexOf(const std::map<int, ID::ActorID>& map, ID::ActorID actor, int otherwise) {
  for (const auto& [index, id] : map)
    if (id == actor) return index;
  return otherwise;
}

}  // namespace

std::string ActorSelectWindow::OptionText(ID::ActorID actor) {
  std::string text = actor.DispName();
  // The level is added only for a stored record, so other characters are listed by name alone.
  if (ActorRecords::IsStatusStored(actor))
    text += " - Lv" + UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(actor), true)->LevelDispText();
  return text;
}

std::string ActorSelectWindow::StatusText(ID::ActorID shown, ID::ActorID other) {
  const auto status = UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(shown), true);
  std::string text = shown.DispName() + "  " + (shown.GenderID().IntValue() != 0 ? "おんなのこ" : "おとこのこ") + "\n";
  text += NetFormat::Composite("Lv  : {0} / {1}\n",
                               {status->LevelDispText(), static_cast<int>(shown.CreateSkillTable().size())});
  const auto& table = shown.ExpTable();
  // A character without an experience table shows 0 as the next amount.
  const int next = table ? table->GetNextExp(status->Level) : 0;
  text += NetFormat::Composite("Exp : {0} / {1}   (Total:{2})\n", {status->Exp, next, status->TotalExp});
  text += "\n";
  const auto row = shown.CreateSkillTableID(status->Level);
  for (int slot = 0; slot < 3; ++slot) {
    const ID::SkillID skill = ID::SkillExtensions::GetSkillID(row, slot);
    // Empty slots are skipped but the numbering keeps their place: with skills in slots 0 and 2
    // only, the text lists Skill 1 and Skill 3.
    if (skill.IntValue() == 0 || !skill.IsValid()) continue;
    text += NetFormat::Composite("Skill {0}\n", {slot + 1});
    text += NetFormat::Composite("   {0} {1}{2}{3}\n", {skill.DispName(), skill.UnitID().Prefix(),
                                                         ID::SkillExtensions::GetSkillParam(row, slot),
                                                         skill.UnitID().Suffix()});
    text += "   " + skill.Description() + "\n";
  }
  // The pair is looked up in one direction, from the shown character to the other, and its lines
  // are left out when no record is stored.
  if (ActorRecords::IsPairStored(shown, other)) {
    const auto pair = UserDatas::ActorPairFiles::Ins().Load(shown, other, true);
    text += "\n" + shown.DispName() + " → " + other.DispName() + "\n";
    text += NetFormat::Composite("親密度 : {0}\n", {pair->Affection});
    text += NetFormat::Composite("あそんだ回数 : {0}\n", {pair->PlayCount});
  }
  return text;
}

void ActorSelectWindow::Awake() {
  WindowBase::Awake();
  label = "Characters";
  MainDictionary.clear();
  SkillDictionary.clear();
  PartnerDictionary.clear();
}

void ActorSelectWindow::Start() {
  WindowBase::Start();
  std::vector<std::string> options;
  for (int i = 0; i < ID::ActorID::Count(); ++i) {
    options.push_back(OptionText(ID::ActorID(i)));
    MainDictionary[i] = ID::ActorID(i);
    PartnerDictionary[i] = ID::ActorID(i);
    // The skill list has an extra first entry for no character, so its indices are shifted by one:
    // actor 0 sits at index 1 and actor 4 at index 5. Index 0 maps to the invalid ID and matches
    // the text inserted at the front of SkillOptions.
    SkillDictionary[i + 1] = ID::ActorID(i);
  }
  SkillDictionary[0] = ID::ActorID(ID::ActorID::Invalid);
  MainOptions = options;
  PartnerOptions = options;
  SkillOptions = options;
  SkillOptions.insert(SkillOptions.begin(), "なし");
  Refresh();
}

void ActorSelectWindow::SetMainActor(int index) {
  UserDatas::ActorData* actor = UserData::Actor();
  // The index is checked with count first, because operator[] on a map would insert an entry for
  // an unknown one.
  if (!actor || !MainDictionary.count(index)) return;
  actor->SetMainID(MainDictionary[index], true);
  // The skill character is read from the main character's status, so a new main character can
  // bring a different selection.
  SkillIndex = IndexOf(SkillDictionary, actor->MainStatus()->SkillActorID, 0);
  actor->SaveThis("");
  Refresh();
}

void ActorSelectWindow::SetSkillActor(int index) {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor || !SkillDictionary.count(index)) return;
  // Set directly, because no Refresh follows here to read it back.
  SkillIndex = index;
  actor->SetSkillID(SkillDictionary[index], true);
}

void ActorSelectWindow::SetPartnerActor(int index) {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor || !PartnerDictionary.count(index)) return;
  actor->SetPartnerID(PartnerDictionary[index], true);
  actor->SaveThis("");
  Refresh();
}

void ActorSelectWindow::Refresh() {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) return;
  // Setting the lists' values raises none of their handlers.
  MainIndex = IndexOf(MainDictionary, actor->MainID, 0);
  SkillIndex = IndexOf(SkillDictionary, actor->MainStatus()->SkillActorID, 0);
  PartnerIndex = IndexOf(PartnerDictionary, actor->PartnerID, 0);
  // The two calls swap their arguments, so each text describes its own character and that
  // character's side of the pair.
  MainStatusText = StatusText(actor->MainID, actor->PartnerID);
  PartnerStatusText = StatusText(actor->PartnerID, actor->MainID);
}

bool ActorSelectWindow::DrawList(const char* name, const std::vector<std::string>& options, int& index, float scale) {
  bool changed = false;
  ImGui::TextUnformatted(name);
  ImGui::SameLine(80 * scale);
  ImGui::SetNextItemWidth(200 * scale);
  // An index outside the options gives an empty preview instead of reading past the vector.
  const char* preview = index >= 0 && index < static_cast<int>(options.size()) ? options[index].c_str() : "";
  // The open list takes the window's light background (its text is dark).
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ImVec4(0.94f, 0.95f, 0.98f, 1));
  // The "##" prefix keeps ImGui from drawing the label while the name still forms the widget's ID;
  // the visible name is already drawn to the left.
  const bool open = ImGui::BeginCombo((std::string("##") + name).c_str(), preview, ImGuiComboFlags_HeightLargest);
  // The popup's background is drawn inside BeginCombo, so the colour can be popped here, and it
  // has to be popped whether or not the list is open.
  ImGui::PopStyleColor();
  Controls.Record(name);
  if (open) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
      // The row number goes into the ID, so two options with the same text remain separate items.
      ImGui::PushID(i);
      if (ImGui::Selectable(options[i].c_str(), i == index)) {
        index = i;
        changed = true;
      }
      Controls.Record(std::string(name) + "/" + std::to_string(i));
      ImGui::PopID();
    }
    // ImGui expects EndCombo only after a BeginCombo that returned true.
    ImGui::EndCombo();
  }
  return changed;
}

void ActorSelectWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const float left = origin.x + 8 * scale;
  ImGui::SetCursorScreenPos(ImVec2(left, origin.y + (kHeaderHeight + 8) * scale));
  // The lists work on copies. The member indices change only through the Set methods and Refresh,
  // so a pick that a Set method turns down leaves the selection as it was.
  int main = MainIndex, skill = SkillIndex, partner = PartnerIndex;
  if (DrawList("Main", MainOptions, main, scale)) SetMainActor(main);
  // A new item starts at the window's own left margin, so x is set again for each list while y is
  // kept.
  ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
  if (DrawList("Skill", SkillOptions, skill, scale)) SetSkillActor(skill);
  ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
  if (DrawList("Partner", PartnerOptions, partner, scale)) SetPartnerActor(partner);
  // Taken before the left text is drawn, because drawing it moves the cursor down and both columns
  // must start at the same height.
  const float top = ImGui::GetCursorScreenPos().y + 8 * scale;
  ImGui::SetCursorScreenPos(ImVec2(left, top));
  ImGui::PushTextWrapPos(origin.x + 272 * scale);
  ImGui::TextUnformatted(MainStatusText.c_str());
  ImGui::PopTextWrapPos();
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 284 * scale, top));
  ImGui::PushTextWrapPos(origin.x + 552 * scale);
  ImGui::TextUnformatted(PartnerStatusText.c_str());
  ImGui::PopTextWrapPos();
}

}  // namespace DebugScene
