#pragma once
// One node of the debug menu tree: items that each keep a toggle under a
// "Debug/" preference key, show a target while on and may open a sub-menu
// in the next column.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

namespace DebugScene {
class WindowDispMenu;
}

class DebugMenuInfo {
 public:
  struct Item {
    std::string Name;
    // Empty: the item's path is its key base.
    std::string KeyBase;
    std::shared_ptr<DebugMenuInfo> Child;
    engine::Ptr<engine::GameObject> Target;
    // The toggle survives the end of the run.
    bool IsRestoreState = false;
    std::string Path;
    DebugMenuInfo* Parent = nullptr;

    std::string Key() const { return "Debug/" + KeyBase; }
    // The stored float is non-zero; setting stores 1 or 0 only.
    bool BoolValue() const;
    void SetBoolValue(bool value) const;
    bool IsEnabled() const { return Child || Target; }
    std::string ToString() const;
    void SetPath(DebugMenuInfo& parent);
    void ShowTarget() const;
  };

  std::vector<Item> Items;
  std::string Path;
  int Depth = 0;

  void SetPath(int depth, std::string path);
  void Initialize(DebugScene::WindowDispMenu& menu);
  // The node's end: toggles that do not keep their state go back to 0.
  void End();
};
