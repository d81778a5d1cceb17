/*
 * Turns the items of one menu node into views and carries a tick through to the stored preference,
 * the item's target and the columns to the right. Views point straight into the node's Items, so
 * that vector must not grow or move while a column shows it.
 */
#include "debug/overlay/DebugMenuColumn.h"

#include "debug/overlay/WindowDispMenu.h"

namespace DebugScene {

void DebugMenuColumn::Initialize(DebugMenuInfo* info) {
  ItemObjects.clear();
  if (!info) return;
  for (DebugMenuInfo::Item& item : info->Items) {
    DebugMenuItem view;
    view.Item = &item;
    view.LabelText = item.Name;
    // Showing the stored state stores nothing.
    view.Toggle = item.BoolValue();
    view.Pressed = view.Toggle;
    item.ShowTarget();
    ItemObjects.push_back(std::move(view));
  }
}

// The stored value is flipped, not set from value, while value decides whether a sub-menu opens or
// closes. IsLock is static, so one running change blocks every column.
void DebugMenuColumn::OnToggle(std::size_t index, bool value) {
  if (IsLock || index >= ItemObjects.size()) return;
  IsLock = true;
  DebugMenuInfo::Item* item = ItemObjects[index].Item;
  item->SetBoolValue(!item->BoolValue());
  ItemObjects[index].Toggle = item->BoolValue();
  ItemObjects[index].Pressed = ItemObjects[index].Toggle;
  item->ShowTarget();
  if (item->Child) SetChildMenu(value ? item : nullptr);
  IsLock = false;
}

void DebugMenuColumn::TurnOff(DebugMenuItem& view) {
  view.Toggle = false;
  view.Pressed = false;
  view.Item->SetBoolValue(false);
  view.Item->ShowTarget();
}

// With no item, each view that has a sub-menu goes off, and the columns from index_ + 1 are
// emptied.
void DebugMenuColumn::SetChildMenu(DebugMenuInfo::Item* item) {
  // Sub-menus of one column are a radio group.
  for (DebugMenuItem& view : ItemObjects)
    if (view.Item != item && view.Item->Child) TurnOff(view);
  if (item) {
    if (DebugMenuColumn* column = Menu->Column(item->Child->Depth)) column->Initialize(item->Child.get());
    item->Child->Initialize(*Menu);
  } else {
    for (int i = index_ + 1; i < Menu->ColumnCount(); ++i) Menu->Column(i)->Initialize(nullptr);
  }
}

}  // namespace DebugScene
