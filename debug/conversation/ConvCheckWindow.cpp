/*
 * Previews conversations in the real dialog. Awake lists the selectable IDs and starts Load, which
 * fills ConvInfos by ID and then loads the assets the scripts name. Step moves ConvEnumIndex
 * through ConvList, and OnSet looks the selected ID up in ConvInfos and hands the script to the
 * dialog. Update rebuilds both display texts from that state, and DrawContent draws them and runs
 * the buttons.
 */
#include "debug/conversation/ConvCheckWindow.h"

#include <imgui.h>

#include <algorithm>
#include <set>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "flow/cache/AASUtil.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "framework/core/ObjectExtension.h"
#include "framework/core/ValUtil.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ContentStateID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureID.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"

namespace DebugScene {

void ConvCheckWindow::Awake() {
  label = "Conversations";
  ConvList.clear();
  for (int i = 0; i < ID::ConversationID::Count(); ++i) {
    const ID::ConversationID id(i);
    // Reserved IDs are left out, so ConvEnumIndex is a position in ConvList and can differ from
    // the ID's own number.
    if (id.ReleaseStateID() != ID::ContentStateID::Reserved) ConvList.push_back(id);
  }
  StartCoroutine(Load());
}

void ConvCheckWindow::Step(int step) {
  // Repeat wraps at both ends: with 30 entries, a step of -10 from index 2 lands on 22.
  ConvEnumIndex = ValUtil::Repeat(ConvEnumIndex + step, static_cast<int>(ConvList.size()));
}

engine::Routine ConvCheckWindow::Load() {
  engine::AssetListHandle<engine::Asset> handle = AASUtil::LoadLabel(kLabel, nullptr);
  while (!handle.IsDone()) co_yield nullptr;

  std::vector<std::shared_ptr<Conversation::ConversationInfo>> scripts;
  for (const auto& script : ObjectExtension::FindResults<Conversation::ConversationInfo>(handle)) scripts.push_back(script);
  // Sorting by ID makes the order of the asset loads below follow the IDs instead of the order in
  // which the label's results arrive.
  std::stable_sort(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) {
    return a->SourceID().IntValue() < b->SourceID().IntValue();
  });
  // The map is built aside and moved into ConvInfos once it is complete. A second script for the
  // same ID ends the routine first, leaving ConvInfos unfilled and IsLoaded false.
  std::map<ID::ConversationID, std::shared_ptr<Conversation::ConversationInfo>> keyed;
  for (const auto& script : scripts) {
    if (!keyed.emplace(script->SourceID(), script).second) {
      engine::Log::Error("ConvCheckWindow: two conversation scripts for " + script->SourceID().EnumName());
      co_return;
    }
  }
  ConvInfos = std::move(keyed);

  std::vector<ID::PictureID> pictures;
  std::vector<ID::PersonID> persons;
  std::vector<std::string> additional;
  // The sets turn away repeats while the vectors keep the order of first appearance, so an asset
  // used by many remarks is requested once.
  std::set<int> seenPictures, seenPersons;
  std::set<std::string> seenAdditional;
  for (const auto& script : scripts) {
    for (const auto& remark : script->Infos) {
      for (const auto& sprite : remark.SpriteInfos)
        if (sprite.PictureID.IsValid() && seenPictures.insert(sprite.PictureID.IntValue()).second)
          pictures.push_back(sprite.PictureID);
      for (const auto& sound : remark.SoundInfos)
        if (seenPersons.insert(sound.CueInfo.Person.IntValue()).second) persons.push_back(sound.CueInfo.Person);
    }
    for (const std::string& address : script->AdditionalAssets)
      if (seenAdditional.insert(address).second) additional.push_back(address);
  }
  // Pictures come first, then voice sheets, then textures, each load yielded on its own. A picture
  // without info is passed over.
  for (ID::PictureID picture : pictures)
    if (std::shared_ptr<ID::PictureInfo> info = picture.PictureInfo()) co_yield info->LoadSprites();
  // None and invalid persons were collected like the others and are dropped here.
  for (ID::PersonID person : persons)
    if (person.IsValid() && person != ID::PersonID::None) co_yield person.LoadConvVoiceCueSheet();
  // The illustrations are shown as textures.
  for (const std::string& address : additional) {
    // A named local lives in the coroutine frame, so the list still exists while the routine is
    // suspended on this load.
    const std::vector<std::string> one{address};
    co_yield AssetsCache::LoadWait<engine::Texture>(one);
  }
  IsLoaded = true;
}

void ConvCheckWindow::OnSet() {
  if (ConvList.empty()) return;
  auto it = ConvInfos.find(ConvList[static_cast<std::size_t>(ConvEnumIndex)]);
  // Also the way out while Load has not yet filled ConvInfos, so an early press of Set does
  // nothing.
  if (it == ConvInfos.end()) return;
  // An open dialog is reused. It gets the new script before the index goes back to 0, so the index
  // applies to the new remarks.
  if (Conversation::ConversationDialog* dialog = Dialog.Get()) {
    dialog->Initialize(it->second);
    dialog->SetIndex(0, false);
    dialog->SetEnabled(true);
    return;
  }
  DialogManager* manager = DialogManager::Ins();
  IDialog* created = manager ? manager->CreateDialog(ID::CommonDialogID::Conversation.IntValue(), -1) : nullptr;
  // The cast gives null both when no dialog was created and when it is of another type; Dialog is
  // then null and the next press tries again.
  auto* dialog = dynamic_cast<Conversation::ConversationDialog*>(created);
  Dialog = dialog;
  if (!dialog) return;
  dialog->Initialize(it->second);
  // The dialog may close after this window is gone, so the handler holds a checked handle instead
  // of a bare this. Clearing Dialog makes the next Set create a new dialog.
  engine::Ptr<ConvCheckWindow> self(this);
  dialog->OnCloseed() += [self] {
    if (self) self->Dialog = nullptr;
  };
}

void ConvCheckWindow::Update() {
  EnumText = ConvList.empty() ? std::string() : ConvList[static_cast<std::size_t>(ConvEnumIndex)].EnumName();
  const Conversation::ConversationDialog* dialog = Dialog.Get();
  // RemarkIndex counts from 0 and the text from 1: index 0 of 12 remarks shows "1 / 12".
  ConvIndexText = dialog && dialog->Info ? std::to_string(dialog->RemarkIndex + 1) + " / " +
                                               std::to_string(dialog->Info->Infos.size())
                                         : std::string();
}

void ConvCheckWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(56 * scale, 32 * scale);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  const struct {
    const char* caption;
    int step;
  } left[] = {{"-10", -10}, {"-1", -1}}, right[] = {{"+1", 1}, {"+10", 10}};
  for (const auto& b : left) {
    if (ImGui::Button(b.caption, size)) Step(b.step);
    Controls.Record(b.caption);
    ImGui::SameLine();
  }
  // The name sits 6 units lower than the buttons' top edge, which is why the loop below sets y
  // back to the row for each right-hand button.
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, ImGui::GetCursorScreenPos().y + 6 * scale));
  ImGui::TextUnformatted(EnumText.c_str());
  for (int i = 0; i < 2; ++i) {
    // The first button starts two button widths and gaps before the right edge, at 460 - 2 * (56 +
    // 8) = 332 for scale 1. The second passes 0, which places it right after the first.
    ImGui::SameLine(i == 0 ? Width() * scale - 2 * (size.x + 8 * scale) : 0);
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, origin.y + (kHeaderHeight + 8) * scale));
    if (ImGui::Button(right[i].caption, size)) Step(right[i].step);
    Controls.Record(right[i].caption);
  }
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 48) * scale));
  if (ImGui::Button("Set", ImVec2(120 * scale, 32 * scale))) OnSet();
  Controls.Record("Set");
  ImGui::SameLine();
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, ImGui::GetCursorScreenPos().y + 6 * scale));
  ImGui::TextUnformatted(ConvIndexText.c_str());
}

}  // namespace DebugScene
