/*
 * Builds the whole menu tree in memory and creates the objects its items show. Small helpers each
 * make one kind of item or one kind of hidden object, and Build nests their results into folders
 * in display order. Nothing is wired here: paths, keys and close actions are set when
 * WindowDispMenu starts, so the root must be filled before that.
 */
#include "debug/overlay/DebugMenuTree.h"

#include <memory>

#include "debug/characters/ActorSelectWindow.h"
#include "debug/characters/ActorSimulator.h"
#include "debug/leftovers/BackGroundTesterPanel.h"
#include "debug/leftovers/DialogTest.h"
#include "debug/leftovers/FontTestPanel.h"
#include "debug/leftovers/PreviewSceneOpener.h"
#include "debug/leftovers/TimeScaleWindow.h"
#include "debug/leftovers/TouchSliderTestPanel.h"
#include "debug/leftovers/UiAidsPanel.h"
#include "debug/overlay/CheckMenu.h"
#include "debug/save/DeleteSaveFilesWindow.h"
#include "debug/save/ManipulateTP.h"
#include "debug/save/ReleasableContentWindow.h"
#include "debug/save/SongFolderWindow.h"
#include "debug/widgets/DebugWidgetsWindow.h"
#include "debug/window/ExampleWindow.h"
#include "engine/core/GameObject.h"

namespace {

// With keep set, DebugMenuInfo::End leaves the stored value alone, so the flag is still on in the
// next run. The explicit key base makes the key independent of the folder: IsEventMode is stored
// as Debug/IsEventMode, not under /Flags.
DebugMenuInfo::Item Toggle(std::string name, std::string keyBase, bool keep = true) {
  DebugMenuInfo::Item item;
  item.Name = std::move(name);
  item.KeyBase = std::move(keyBase);
  item.IsRestoreState = keep;
  return item;
}

// The sub-menu is held by a shared pointer, so copying the item, as the braced lists in Build do,
// shares the node instead of duplicating it. The folder itself does not keep its state and is
// closed again by End.
DebugMenuInfo::Item SubMenu(std::string name, std::vector<DebugMenuInfo::Item> items) {
  DebugMenuInfo::Item item;
  item.Name = std::move(name);
  item.Child = std::make_shared<DebugMenuInfo>();
  item.Child->Items = std::move(items);
  return item;
}

// The component is added while the object is still active and the object is hidden afterwards, the
// reverse of WokenOnOpen. Use it only for windows whose work on creation may run while the menu is
// being built.
template <class TWindow>
engine::GameObject* HiddenWindow(engine::Transform& parent, const char* name, engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<TWindow>()->position = position;
  object->SetActive(false);
  return object;
}

// A window whose work on creation waits until it is first shown.
template <class TWindow>
engine::GameObject* WokenOnOpen(engine::Transform& parent, const char* name, engine::Vector2 position) {
  // The object must be inactive before the component is added; swapping these two steps would
  // start the window's work at once.
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->SetActive(false);
  object->AddComponent<TWindow>()->position = position;
  return object;
}

// A tool that is no window: it wakes and acts while its object is shown.
template <class TTool>
engine::GameObject* WokenTool(engine::Transform& parent, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->SetActive(false);
  object->AddComponent<TTool>();
  return object;
}

// The key base stays empty, so SetPath derives it from the item's place in the tree: renaming or
// moving the item gives it a new key. IsRestoreState stays false, so the window is closed again at
// the next start.
DebugMenuInfo::Item WindowItem(std::string name, engine::GameObject* window) {
  DebugMenuInfo::Item item;
  item.Name = std::move(name);
  item.Target = window;
  return item;
}

}  // namespace

// Items are added to root in the order the first column lists them. Menu views and close actions
// later hold pointers to these items, so the tree must not be added to once the menu has started.
void DebugMenuTree::Build(DebugMenuInfo& root, engine::Transform& parent) {
  // The development flags keep their state across runs under their own names.
  std::vector<DebugMenuInfo::Item> flags;
  for (const char* name : {"IsEventMode", "IsDisplayLoadingLog", "IsPutSoundFileMoveLog", "IsPutUnlockLog", "IsPutTpLog",
                           "IsAutoSupplyTP", "IsAutoSupplyExpItem", "IsAutoCompOrdeal"})
    flags.push_back(Toggle(name, name));


  root.Items.push_back(SubMenu("Flags", std::move(flags)));
  // PlayDebugMenu asks DebugUtil for HidePlayMenu by this same name, so the key base must not
  // change on its own.
  root.Items.push_back(SubMenu("Game", {Toggle("EnableRating", "EnableRating"), Toggle("HidePlayMenu", "HidePlayMenu")}));
  root.Items.push_back(SubMenu(
      "Data", {WindowItem("SaveFiles", HiddenWindow<DebugScene::DeleteSaveFilesWindow>(parent, "SaveFiles", {560, 640})),
               WindowItem("TP", HiddenWindow<DebugScene::ManipulateTP>(parent, "ManipulateTP", {560, 400})),
               WindowItem("Unlock", HiddenWindow<DebugScene::SongFolderWindow>(parent, "SongFolder", {560, 260})),
               WindowItem("Release", WokenOnOpen<DebugScene::ReleasableContentWindow>(parent, "ReleasableContent",
                                                                                      {560, 700}))}));
  root.Items.push_back(SubMenu(
      "Characters",
      {WindowItem("Picker", WokenOnOpen<DebugScene::ActorSelectWindow>(parent, "ActorSelect", {700, 700})),
       WindowItem("Growth", WokenOnOpen<DebugScene::ActorSimulator>(parent, "ActorSimulator", {260, 160}))}));
  root.Items.push_back(
      SubMenu("Windows", {WindowItem("Example", HiddenWindow<ExampleWindow>(parent, "ExampleWindow", {560, 640})),
                          WindowItem("Widgets", HiddenWindow<DebugWidgetsWindow>(parent, "WidgetsWindow", {560, 400}))}));
  root.Items.push_back(CheckMenu::Build(parent));
  // The entries built by a Make function create their own object under parent and return it as the
  // target, so they need no helper template.
  root.Items.push_back(SubMenu(
      "Leftovers", {WindowItem("TimeScale", WokenOnOpen<TimeScaleWindow>(parent, "TimeScale", {560, 400})),
                    WindowItem("Dialogs", WokenTool<DialogExample::DialogTest>(parent, "DialogTest")),
                    WindowItem("Fonts", FontTestPanel::Make(parent)),
                    WindowItem("UI", UiAidsPanel::Make(parent)),
                    WindowItem("Carousel", TouchSliderTestPanel::Make(parent)),
                    WindowItem("BackGround", BackGroundTesterPanel::Make(parent)),
                    WindowItem("Preview", WokenTool<PreviewSceneOpener>(parent, "PreviewSceneOpener"))}));
}
