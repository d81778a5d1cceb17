/*
 * Keeps each item's on/off state as a float preference and passes paths, depths, target visibility
 * and the final reset down the menu tree. SetPath has to run before a state is read, because it
 * completes the keys.
 */
#include "debug/overlay/DebugMenuInfo.h"

#include "debug/overlay/WindowDispMenu.h"
#include "engine/storage/Preferences.h"

bool DebugMenuInfo::Item::BoolValue() const { return engine::Preferences::GetFloat(Key(), 0.0f) != 0.0f; }

void DebugMenuInfo::Item::SetBoolValue(bool value) const { engine::Preferences::SetFloat(Key(), value ? 1.0f : 0.0f); }

std::string DebugMenuInfo::Item::ToString() const {
  return Name + " " + (BoolValue() ? "True" : "False") + " : " + Path;
}

void DebugMenuInfo::Item::ShowTarget() const {
  if (engine::GameObject* target = Target.Get()) target->SetActive(BoolValue());
}

void DebugMenuInfo::Item::SetPath(DebugMenuInfo& parent) {
  Parent = &parent;
  Path = parent.Path + "/" + Name;
  // A given key base survives a move in the tree; otherwise SaveFiles under Data gets the path
  // /Data/SaveFiles and the key Debug//Data/SaveFiles.
  if (KeyBase.empty()) KeyBase = Path;
  if (Child) Child->SetPath(parent.Depth + 1, Path);
}

void DebugMenuInfo::SetPath(int depth, std::string path) {
  Path = std::move(path);
  Depth = depth;
  for (Item& item : Items) item.SetPath(*this);
}

void DebugMenuInfo::Initialize(DebugScene::WindowDispMenu& menu) {
  for (Item& item : Items) {
    item.ShowTarget();
    // A node fills its own column only if one of its items has a sub-menu; SetChildMenu fills the
    // column of a leaf node.
    if (item.Child) {
      if (DebugScene::DebugMenuColumn* column = menu.Column(Depth)) column->Initialize(this);
      item.Child->Initialize(menu);
    }
  }
}

void DebugMenuInfo::End() {
  for (Item& item : Items) {
    if (!item.IsRestoreState) item.SetBoolValue(false);
    if (item.Child) item.Child->End();
  }
}
