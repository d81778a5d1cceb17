#pragma once
// The debug menu: columns of toggles, one column per depth of the menu tree,
// drawn as one debug-GUI window at the top-left while its object is active.
#include <memory>
#include <string>
#include <vector>

#include "debug/overlay/DebugMenuColumn.h"
#include "debug/overlay/DebugMenuInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace DebugScene {

class WindowDispMenu : public engine::Behaviour {
  TW_TYPE_INLINE(WindowDispMenu, "DebugScene.WindowDispMenu", engine::Behaviour)
 public:
  static constexpr int kColumnCount = 4;

  // The root node; set before the menu starts.
  DebugMenuInfo Info;

  DebugMenuColumn* Column(int depth) {
    return depth >= 0 && depth < ColumnCount() ? Columns[static_cast<std::size_t>(depth)].get() : nullptr;
  }
  int ColumnCount() const { return static_cast<int>(Columns.size()); }
  // The view of the item whose path this is, in any column; none when not shown.
  const DebugMenuItem* FindView(const std::string& path) const;

  // The item goes off as its toggle would turn it off: stored 0, its target
  // hidden, its view unticked.
  void TurnOff(DebugMenuInfo::Item& item);
  // Where the menu was drawn last frame (GUI pixels, y down); empty before.
  engine::Rect DrawnRect() const { return drawnRect_; }

  void SetWindowActive() {}
  void DispMenu(DebugMenuInfo* /*info*/) {}

  std::vector<std::shared_ptr<DebugMenuColumn>> Columns;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Draw();
  // A tool window an item shows, closed by its own button, turns its item off.
  void BindWindows(DebugMenuInfo& node);

  engine::Rect drawnRect_{0, 0, 0, 0};
};

}  // namespace DebugScene
