/*
 * Draws foldouts, indented blocks, checkboxes and number rows into the current ImGui window. An
 * edit is written through the caller's reference and then reported with MarkChanged, the flag that
 * GUIUtil::GUIChanged tests. FoldOut passes its body to Indent, while IntField goes to GUIUtil,
 * whose own FoldOut and Indent lead back here.
 */
#include "masterdata/tools/GUILayoutUtil.h"

#include <imgui.h>

#include <exception>
#include <string>

#include "engine/debugui/DebugUI.h"
#include "masterdata/tools/EnumerableExtensions.h"
#include "masterdata/tools/GUIUtil.h"

namespace Rekkon {

using detail::Drawing;
using detail::MarkChanged;

void GUILayoutUtil::FoldOut(bool& isOpen, std::string_view label, const std::function<void()>& act,
                            const std::function<void()>& labelAct) {
  if (!Drawing()) return;
  // The id stays when the mark changes, so a press and its release meet one button.
  std::string text = (isOpen ? "\u25BE " : "\u25B6 ") + EnumerableExtensions::SubStringSafe(label, 30) + "###fold";
  // Every foldout button has the same "###fold" id, so the address of isOpen tells them apart; the
  // bool must keep its address between frames.
  ImGui::PushID(&isOpen);
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
  bool clicked = ImGui::Button(text.c_str(), ImVec2(250, 0));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  if (clicked) {
    isOpen = !isOpen;
    MarkChanged();
  }
  if (labelAct) {
    ImGui::SameLine();
    labelAct();
  }
  ImGui::PopID();
  // Runs after PopID, so ids inside act don't depend on isOpen; a click above already takes effect
  // in this frame.
  if (isOpen) Indent(act);
}

void GUILayoutUtil::Indent(const std::function<void()>& act) { Indent(16, act); }

void GUILayoutUtil::Indent(float width, const std::function<void()>& act) {
  if (!Drawing()) return;
  ImGui::Indent(width);
  // A standard exception ends here, so Unindent still runs and later rows keep their margin.
  try {
    if (act) act();
  } catch (const std::exception& e) {
    ImGui::TextUnformatted(e.what());
  }
  ImGui::Unindent(width);
}

void GUILayoutUtil::Toggle(bool& isOn, std::string_view label, float width) {
  if (!Drawing()) return;
  ImGui::BeginGroup();
  std::string id(label);
  bool shown = isOn;
  if (ImGui::Checkbox(id.c_str(), &shown)) {
    isOn = shown;
    MarkChanged();
  }
  float drawn = ImGui::GetItemRectSize().x;
  if (width != 0 && drawn < width) {
    ImGui::SameLine(0, 0);
    ImGui::Dummy(ImVec2(width - drawn, 0));
  }
  ImGui::EndGroup();
}

void GUILayoutUtil::ToggleArray(std::vector<bool>& array, std::string_view label, int length) {
  if (!Drawing()) return;
  // Resizing alone doesn't raise the changed flag; a click on a box does.
  if (length != -1 && static_cast<int>(array.size()) != length) array = EnumerableExtensions::Resize(array, length, false);
  std::string text(label);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PushID(&array);
  const float start = ImGui::GetCursorPosX();
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (i > 0) ImGui::SameLine(start + 24.0f * static_cast<float>(i));
    ImGui::PushID(static_cast<int>(i));
    // std::vector<bool> has no addressable bool elements, so ImGui edits a copy that is written
    // back.
    bool on = array[i];
    if (ImGui::Checkbox("##on", &on)) {
      array[i] = on;
      MarkChanged();
    }
    ImGui::PopID();
  }
  ImGui::PopID();
}

void GUILayoutUtil::IntField(int& value, std::string_view label, float width) {
  GUIUtil::IntField(value, label, width, true);
}

bool GUILayoutUtil::LastContextMenu() {
  // Hover is tested first, so a press elsewhere is not used up.
  if (!Drawing() || !ImGui::IsItemHovered()) return false;
  return engine::DebugUI::Get().TakeSecondaryClick();
}

}  // namespace Rekkon
