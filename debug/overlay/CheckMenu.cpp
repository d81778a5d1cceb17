#include "debug/overlay/CheckMenu.h"

#include <memory>
#include <string>

#include "debug/conversation/ConvCheckWindow.h"
#include "debug/sound/SoundResourceTest.h"
#include "engine/core/GameObject.h"

namespace {

// A tool whose work on creation waits until it is first shown: the sound
// test reloads the record tables then and the checker loads every script,
// not at every start of the game.
template <class TTool>
DebugMenuInfo::Item ToolItem(engine::Transform& parent, std::string name, const char* objectName,
                             engine::Vector2 position = {}) {
  engine::GameObject* object = engine::GameObject::Create(objectName, &parent);
  object->SetActive(false);
  TTool* tool = object->AddComponent<TTool>();
  if constexpr (requires { tool->position; }) tool->position = position;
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
  folder.Child->Items.push_back(
      ToolItem<DebugScene::ConvCheckWindow>(parent, "Conversation", "ConvCheckWindow", {420, 704}));
  return folder;
}
