/*
 * Edits the stored release states through radio buttons. Waking builds one line per releasable
 * type, pushes the stored states through the same path as a click, and then applies the master
 * state. A click goes from the drawn line to the push, which stores a type's state or hands the
 * header's choice to the master step. That step decides whether the type lines can be clicked.
 */
#include "debug/save/ReleasableContentWindow.h"

#include <imgui.h>

#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/ids/ContentStateID.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"

namespace DebugScene {
namespace {

using Ext = ID::ReleasableContentIDExtensions;

}  // namespace

float ReleasableContentWindow::Height() const {
  return kHeaderHeight + 16 + kLineHeight * static_cast<float>(1 + LineList.size());
}

void ReleasableContentWindow::Awake() {
  label = "Release states";
  TargetTypes = ID::TypeID::FindInterfaceID(ID::iface::IReleasableContent::Info());
  LineList.clear();
  for (ID::TypeID type : TargetTypes) {
    ReleasableContentLine line;
    line.LabelText = type.TypeName();
    line.ContentType = type;
    LineList.push_back(line);
  }
  // Selecting the stored state raises the push, which writes it back clamped.
  for (std::size_t i = 0; i < LineList.size(); ++i)
    Push(i + 1, Ext::GetReleaseState(*LineList[i].ContentType.RawType()).IntValue());

  HeaderLine.IsHeader = true;
  HeaderLine.LabelText = "Master";
  const int master = Ext::GetMasterState().IntValue();
  // Comes after the type lines are built, because it sets whether they can be clicked, and after
  // their states are stored.
  SetMaster(master);
  HeaderLine.Index = master;
}

void ReleasableContentWindow::Push(std::size_t line, int index) {
  if (line == 0) {
    HeaderLine.Index = index;
    SetMaster(index);
    return;
  }
  if (line > LineList.size()) return;
  ReleasableContentLine& type = LineList[line - 1];
  type.Index = index;
  Ext::SetReleaseState(*type.ContentType.RawType(), ID::ContentStateID(index));
}

void ReleasableContentWindow::SetMaster(int index) {
  Ext::SetMasterState(ID::ContentStateID(index));
  for (ReleasableContentLine& line : LineList) line.Interactive = index == -1;
  // Runs last, with the new master state already stored; without an unlock record this step is
  // skipped.
  if (UserDatas::UnlockData* unlock = UserData::Unlock()) unlock->InitializeContents();
}

void ReleasableContentWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  DrawLine(HeaderLine, 0, scale);
  for (std::size_t i = 0; i < LineList.size(); ++i) DrawLine(LineList[i], i + 1, scale);
}

void ReleasableContentWindow::DrawLine(ReleasableContentLine& line, std::size_t number, float scale) {
  ImGui::PushID(static_cast<int>(number));
  // A push on the header changes the type lines drawn after it in the same frame, but not the
  // header's own flag.
  ImGui::BeginDisabled(!line.Interactive);
  const float top = ImGui::GetCursorScreenPos().y;
  ImGui::TextUnformatted(line.LabelText.c_str());
  for (int state = 0; state < ID::ContentStateID::Count(); ++state) {
    ImGui::SameLine(172 * scale + static_cast<float>(state) * 92 * scale);
    const std::string name = ID::ContentStateID(state).EnumName();
    // The states count from 0, so a line whose index is -1 shows no button selected.
    if (ImGui::RadioButton(name.c_str(), line.Index == state)) Push(number, state);
    Controls.Record(std::to_string(number) + "/" + name);
  }
  ImGui::EndDisabled();
  ImGui::PopID();
  // Rows are set 28 apart by hand instead of by ImGui's spacing, so that they match the window's
  // height.
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetWindowPos().x + 8 * scale, top + kLineHeight * scale));
}

}  // namespace DebugScene
