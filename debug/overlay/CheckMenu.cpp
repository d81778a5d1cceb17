#include "debug/overlay/CheckMenu.h"

#include <memory>
#include <string>

#include "debug/sound/SoundResourceTest.h"
#include "engine/core/GameObject.h"

namespace {

// A tool whose work on creation waits until it is first shown: the sound
// test reloads the record tables then, not at every start of the game.
template <class TTool>
DebugMenuInfo::Item ToolItem(engine::Transform& parent, std::string name, const char* objectName) {
  engine::GameObject* object = engine::GameObject::Create(objectName, &parent);
  object->SetActive(false);
  object->AddComponent<TTool>();
  DebugMenuInfo::Item item;
  item.Name = std::move(name);
  item.Target = object;
  return item;
}

}  // namespace

DebugMenuInfo::Item CheckMenu::Build(engine::Transform& parent) {
  DebugMenuInfo::Item folder;
  folder.Name = "Check";
  folder.Child = std::make_shared<DebugMenuInfo>();
  folder.Child->Items.push_back(ToolItem<SoundResourceTest>(parent, "Sound", "SoundResourceTest"));
  return folder;
}
