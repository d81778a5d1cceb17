/*
 * Runs the menu tree on screen: it creates the columns, prepares the tree, draws a checkbox per
 * view and hands each change to the column that owns it. State lives in the preferences behind the
 * items, and the views are copies that must be updated with it.
 */
#include "debug/overlay/WindowDispMenu.h"

#include <imgui.h>

#include "debug/window/WindowBase.h"
#include "engine/core/Ptr.h"
#include "engine/debugui/DebugUI.h"
#include "engine/render/RenderSystem.h"

namespace DebugScene {

void WindowDispMenu::Awake() {
  engine::DebugUI::Get();  // the GUI is made on first use
  // The columns must exist before Start, because Info.Initialize asks for them by depth.
  for (int i = 0; i < kColumnCount; ++i) Columns.push_back(std::make_shared<DebugMenuColumn>(*this, i));
}

void WindowDispMenu::Start() {
  // Paths come first: they give each item its key and each node its depth, and Initialize reads
  // both.
  for (DebugMenuInfo::Item& item : Info.Items) item.SetPath(Info);
  BindWindows(Info);
  Info.Initialize(*this);
}

void WindowDispMenu::BindWindows(DebugMenuInfo& node) {
  for (DebugMenuInfo::Item& item : node.Items) {
    if (engine::GameObject* target = item.Target.Get())
      if (auto* window = target->GetComponent<Window::WindowBase>()) {
        engine::Ptr<WindowDispMenu> self(this);
        // The action keeps a pointer into Info's items, so it is used only while self still points
        // to the menu that owns them.
        DebugMenuInfo::Item* closed = &item;
        window->CloseAction = [self, closed] {
          if (self) self->TurnOff(*closed);
        };
      }
    if (item.Child) BindWindows(*item.Child);
  }
}

// Works for an item in a closed sub-menu too: the preference and the target change even if no
// column has a view of it.
void WindowDispMenu::TurnOff(DebugMenuInfo::Item& item) {
  item.SetBoolValue(false);
  item.ShowTarget();
  for (auto& column : Columns)
    for (DebugMenuItem& view : column->ItemObjects)
      if (view.Item == &item) view.Toggle = view.Pressed = false;
}

// Clears the toggles that are not kept, so their windows start hidden next time.
void WindowDispMenu::OnDestroy() { Info.End(); }

const DebugMenuItem* WindowDispMenu::FindView(const std::string& path) const {
  for (const auto& column : Columns)
    for (const DebugMenuItem& view : column->ItemObjects)
      if (view.Item->Path == path) return &view;
  return nullptr;
}

void WindowDispMenu::LateUpdate() {
  if (engine::DebugUI::IsDrawing()) Draw();
}

void WindowDispMenu::Draw() {
  const float screenHeight = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.85f);
  ImGui::Begin("Debug Menu", nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetWindowFontScale(1.5f);
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  drawnRect_ = {pos.x, pos.y, size.x, size.y};
  bool first = true;
  for (auto& column : Columns) {
    if (column->ItemObjects.empty()) continue;
    if (!first) ImGui::SameLine(0, 24);
    first = false;
    ImGui::BeginGroup();
    for (std::size_t i = 0; i < column->ItemObjects.size(); ++i) {
      DebugMenuItem& view = column->ItemObjects[i];
      bool on = view.Toggle;
      // The item's address is the ID, so equal labels in different columns stay separate
      // checkboxes.
      ImGui::PushID(view.Item);
      if (view.Pressed) ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.26f, 0.59f, 0.98f, 0.8f));
      bool changed = ImGui::Checkbox(view.LabelText.c_str(), &on);
      if (view.Pressed) ImGui::PopStyleColor();
      ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
      // Stored with y up: on a 1080 pixel high screen, a box from 100 to 140 has its centre at
      // 960.
      view.centre = {(min.x + max.x) / 2, screenHeight - (min.y + max.y) / 2};
      ImGui::PopID();
      if (changed) {
        // Called after the colour and ID are popped, because it changes Pressed, which decides
        // whether there is a colour to pop.
        column->OnToggle(i, on);
        break;  // the columns may have been refilled
      }
    }
    ImGui::EndGroup();
  }
  ImGui::End();
}

}  // namespace DebugScene
