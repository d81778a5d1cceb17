// Scenes by file name.
#include "masterdata/ids/SceneID.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "masterdata/ids/SceneRecord.h"

namespace ID {
namespace {

std::optional<std::string_view> ActiveSceneName() {
  engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
  if (!scene) return std::nullopt;
  return scene->Name();
}

}  // namespace

SceneID SceneID::GetSceneID(std::optional<std::string_view> name) {
  if (!name) return Invalid;
  // One row per value; a table shorter than that answers the missing rows
  // with its invalid row.
  for (SceneID id : MakeEnumerable())
    if (id.FileName() == *name) return id;
  return Invalid;
}

SceneID SceneID::GetActiveSceneID() { return GetSceneID(ActiveSceneName()); }

bool SceneID::IsScene(Enum sceneID) {
  std::optional<std::string_view> active = ActiveSceneName();
  return active && *active == GetRecord(sceneID).FileName;
}

}  // namespace ID
