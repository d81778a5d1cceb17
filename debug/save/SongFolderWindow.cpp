/*
 * Switches the song-folder mode and unlocks content in the loaded unlock record. The three unlock
 * actions share a pattern: fetch the record, stop if there is none, then mark the displayed
 * entries one by one. The mode lives in SongFolder; the window keeps a copy for its radio buttons,
 * taken on waking and again after a choice.
 */
#include "debug/save/SongFolderWindow.h"

#include <imgui.h>

#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/SongID.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/songselect/SongFolder.h"

namespace DebugScene {

void SongFolderWindow::Awake() {
  label = "Unlock";
  FolderMode = static_cast<int>(SongFolder::GetFolderMode());
}

void SongFolderWindow::OnSongUnlock() {
  UserDatas::UnlockData* unlock = UserData::Unlock();
  if (!unlock) return;
  const std::vector<ID::DifficultID> all = {ID::DifficultID::Easy, ID::DifficultID::Normal, ID::DifficultID::Hard,
                                            ID::DifficultID::Awake};
  // Songs come from a ready display list, so this unlocks nothing while that list is empty.
  for (ID::SongID song : ID::SongID::DisplayList()) unlock->SetUnlock(song, all);
}

void SongFolderWindow::OnActorUnlock() {
  UserDatas::UnlockData* unlock = UserData::Unlock();
  if (!unlock) return;
  // Actors have no such list here: the IDs are walked from 0 and the ones not on display are
  // skipped, so they keep their state.
  for (int i = 0; i < ID::ActorID::Count(); ++i)
    if (ID::ReleasableContentIDExtensions::IsDisplay(ID::ActorID(i))) unlock->SetUnlock(ID::ActorID(i));
}

void SongFolderWindow::OnMapUnlock() {
  UserDatas::UnlockData* unlock = UserData::Unlock();
  if (!unlock) return;
  for (int i = 0; i < ID::MapID::Count(); ++i)
    if (ID::ReleasableContentIDExtensions::IsDisplay(ID::MapID(i))) unlock->SetUnlock(ID::MapID(i));
}

void SongFolderWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(120 * scale, 32 * scale);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  // The position is cast to the folder mode below, so the captions must stay in the order of the
  // enum's numbers.
  const char* modes[] = {"Default", "Unlocked", "IncludeWorking"};
  for (int i = 0; i < 3; ++i) {
    if (i) ImGui::SameLine();
    if (ImGui::RadioButton(modes[i], FolderMode == i)) {
      SongFolder::SetFolderMode(static_cast<SongFolder::eFolderMode>(i));
      // Read back rather than set to i, so the button shows the mode SongFolder really holds.
      FolderMode = static_cast<int>(SongFolder::GetFolderMode());
    }
  }
  if (ImGui::Button("Songs", size)) OnSongUnlock();
  ImGui::SameLine();
  if (ImGui::Button("Characters", size)) OnActorUnlock();
  ImGui::SameLine();
  if (ImGui::Button("Worlds", size)) OnMapUnlock();
}

}  // namespace DebugScene
