/*
 * Owns the debug overlay's objects and decides each frame whether the menu is visible.
 * OnCreateInstance builds the objects and the tree, Start sets the first visibility and hooks up
 * the shake, and Update reads keys, touches and acceleration. The active flag of the DispMenu
 * object is the one record of whether the menu is open; RootMenu is made to follow it. The log
 * view's state is written on destruction and read back at the next start.
 */
#include "debug/overlay/DebugRoot.h"

#include <string>
#include <vector>

#include "debug/flags/DebugUtil.h"
#include "debug/overlay/DebugMenuTree.h"
#include "debug/play/PlayDebugTools.h"
#include "debug/window/ToolTipView.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventSystem.h"

namespace DebugScene {
namespace {

constexpr int kLeftControl = 0x400000E0;  // SDLK_LCTRL

// Walks up the parents and puts each name in front, so a Label in a Panel under Canvas gives
// Canvas/Panel/Label.
std::string HierarchyPath(engine::GameObject* object) {
  std::string path = object->Name();
  for (engine::Transform* t = object->transform()->Parent(); t; t = t->Parent())
    path = t->gameObject()->Name() + "/" + path;
  return path;
}

}  // namespace

bool DebugRoot::IsUseShakeInput() const { return !DebugUtil::IsEventMode(); }

bool DebugRoot::IsLastDisplayedLog() { return engine::Preferences::GetFloat("IsLastDisplayedLog", 0.0f) != 0.0f; }

void DebugRoot::SetIsLastDisplayedLog(bool value) {
  engine::Preferences::SetFloat("IsLastDisplayedLog", value ? 1.0f : 0.0f);
}

// ActiveSelf is the object's own flag, so the answer does not depend on whether RootMenu is
// active.
bool DebugRoot::IsMenuShown() const { return DispMenu && DispMenu->gameObject()->ActiveSelf(); }

void DebugRoot::SetMenuShown(bool shown) {
  if (DispMenu) DispMenu->gameObject()->SetActive(shown);
}

// Only the menu object is switched here. Update steps the shake after it has matched RootMenu, so
// RootMenu follows on the next frame.
void DebugRoot::OnShake() {
  if (DebugUtil::IsEventMode()) return;
  SetMenuShown(!IsMenuShown());
}

void DebugRoot::OnCreateInstance() {
  engine::Transform* root = transform();
  RootMenu = engine::GameObject::Create("RootMenu", root);
  FilterObject = engine::GameObject::Create("FilterObject", root);
  // The log sits beside RootMenu, not under it, so closing the menu does not hide it.
  IngameLogObject = engine::GameObject::Create("IngameLog", root);
  IngameLogObject->SetActive(false);
  // The tool tips of every debug window; it hides itself until asked.
  engine::GameObject::Create("ToolTipView", root)->AddComponent<Window::ToolTipView>();
  auto* menuObject = engine::GameObject::Create("DispMenu", RootMenu->transform());
  DispMenu = menuObject->AddComponent<WindowDispMenu>();
  // Info has to be filled before the menu's Start, which sets the paths and binds the windows from
  // it.
  DebugMenuTree::Build(DispMenu->Info, *root);
}

void DebugRoot::Start() {
  SetMenuShown(true);
  SetMenuShown(false);
  if (RootMenu) RootMenu->SetActive(false);
  if (FilterObject) FilterObject->SetActive(false);
  _shakeInput.OnShake = [this] { OnShake(); };
  // A log left open in the last run brings the menu back with it.
  if (IsLastDisplayedLog()) {
    SetMenuShown(true);
    if (RootMenu) RootMenu->SetActive(true);
    if (IngameLogObject) IngameLogObject->SetActive(true);
  }
}

void DebugRoot::Update() {
  if (engine::Input::GetKey(kLeftControl) && engine::Input::GetKeyDown("d")) {
    SetMenuShown(!IsMenuShown());
    if (RootMenu) RootMenu->SetActive(IsMenuShown());
  }
  // The menu lives under RootMenu, so the menu's own state is the one kept.
  if (RootMenu && RootMenu->ActiveSelf() != IsMenuShown()) RootMenu->SetActive(IsMenuShown());
  _shakeInput.Step(engine::Input::Acceleration(), engine::Time::DeltaTime());
  if (DebugUtil::IsEventMode()) {
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    // Three or more touches must stay down in the scene with build index 2. The time is tested
    // before this frame is added, and any frame that fails the condition sets it back to 0. After
    // a switch the count restarts, so fingers that stay down switch the menu again after more than
    // 5 further seconds.
    if (scene && scene->BuildIndex() == 2 && engine::Input::TouchCount() > 2) {
      if (_pushTime > 5) {
        SetMenuShown(!IsMenuShown());
        if (FilterObject) FilterObject->SetActive(IsMenuShown());
        _pushTime = 0;
      }
      _pushTime += engine::Time::DeltaTime();
    } else {
      _pushTime = 0;
    }
  }
  if (engine::Input::GetMouseButtonDown(2)) LogPointed();
  PlayDebugTools::Attach();
}

// Logs what lies under the mouse pointer, one line per hit with its index in the raycast result.
// Hits without an object are left out, so the numbers may skip. With no hits the closing text is
// still logged.
void DebugRoot::LogPointed() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  engine::PointerEventData data;
  engine::Vector3 mouse = engine::Input::MousePosition();
  data.position = {mouse.x, mouse.y};
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  std::string message;
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (hits[i].gameObject) message += "[" + std::to_string(i) + "] " + HierarchyPath(hits[i].gameObject) + "\n";
  message += "\n\nPointed.";
  engine::Log::Info(message);
}

void DebugRoot::OnDestroy() {
  SingletonDontDestroy<DebugRoot>::OnDestroy();
  // If the log object is already gone, the value stored before stays.
  if (IngameLogObject) SetIsLastDisplayedLog(IngameLogObject->ActiveSelf());
}

}  // namespace DebugScene
