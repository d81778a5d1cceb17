/*
 * Shows the voice skins as checkboxes that act as a radio group, and applies a pick at once by
 * saving it and loading its cue sheet.
 */
#include "debug/widgets/SystemVoiceMenu.h"

#include <imgui.h>

#include "engine/core/Component.h"
#include "flow/audio/SystemVoice.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"

SystemVoiceMenu::SystemVoiceMenu(engine::Behaviour& host) : host_(&host) {
  // Without a config the value -1 matches no index, so no toggle starts on.
  int current = UserData::Config() ? UserData::Config()->System.SystemVoice.IntValue() : -1;
  for (int i = 0; i < ID::SystemVoiceSkinID::Count(); ++i) Toggles.push_back(i == current);
}

void SystemVoiceMenu::OnToggle(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(Toggles.size())) return;
  Toggles[static_cast<std::size_t>(index)] = on;
  // Unticking changes only the toggle, not the saved voice. Without a config a ticked toggle stays
  // on, but nothing is saved or loaded and the others keep their state.
  if (!on || !UserData::Config()) return;
  ID::SystemVoiceSkinID voice(index);
  UserData::Config()->System.SystemVoice = voice;
  UserData::Save();
  host_->StartCoroutine(SystemVoice::LoadSystemVoiceCue(voice));
  for (std::size_t i = 0; i < Toggles.size(); ++i) Toggles[i] = static_cast<int>(i) == index;
}

void SystemVoiceMenu::Draw(float /*scale*/) {
  for (int i = 0; i < static_cast<int>(Toggles.size()); ++i) {
    if (i) ImGui::SameLine();
    bool on = Toggles[static_cast<std::size_t>(i)];
    std::string name = ID::SystemVoiceSkinID(i).EnumName();
    if (ImGui::Checkbox(name.c_str(), &on)) OnToggle(i, on);
  }
}
