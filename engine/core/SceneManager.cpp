/*
 * Owns the loaded scenes, tracks which one is active and where new root objects go, and raises
 * events on load, unload and change of the active scene. LoadScene clears the old scenes in Single
 * mode, lets BuildScene fill a new one through the scene source, then makes it active and raises
 * SceneLoaded. Callers get plain pointers; an unloaded scene moves to a second list instead of
 * being freed, so those pointers stay valid while the manager lives.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
  // Kept outside scenes_, so SceneCount, GetSceneByName and Single loads pass it by.
  dontDestroy_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Scenes();
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->IsLoaded() || scene == dontDestroy_.get()) return false;
  Scene* old = active_;
  // Set before the event, so a handler that asks for the active scene gets the new one. Choosing
  // the scene that is already active succeeds without an event.
  active_ = scene;
  if (old != scene) ActiveSceneChanged.Invoke(old, scene);
  return true;
}

Scene* SceneManager::CreateScene(const std::string& name, int buildIndex) {
  if (GetSceneByName(name)) {
    Log::Error("CreateScene: a scene named '" + name + "' is already loaded");
    return nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name, buildIndex < 0 ? BuildIndexOf(name) : buildIndex));
  return scenes_.back().get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= SceneCount()) return nullptr;
  return scenes_[static_cast<size_t>(index)].get();
}

Scene* SceneManager::CreationTarget() {
  // An explicit target, such as the scene being built, goes before the active scene.
  if (target_) return target_;
  if (!active_) {
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = scenes_.back().get();
  }
  return active_;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
  return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

void SceneManager::UnloadScene(Scene* scene) {
  if (!scene || scene == dontDestroy_.get() || !scene->IsLoaded()) return;
  // A copy, so that roots_ may change while its objects are destroyed.
  auto roots = scene->roots_;
  for (GameObject* go : roots) Object::DestroyImmediate(go);
  scene->loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& p) { return p.get() == scene; });
  // Takes ownership out of the list before the erase; otherwise the scene would be freed before
  // the SceneUnloaded handlers receive it.
  std::unique_ptr<Scene> owned;
  if (it != scenes_.end()) {
    owned = std::move(*it);
    scenes_.erase(it);
  }
  // Null once the last scene is gone, until CreationTarget or a load sets it again. This fallback
  // raises no ActiveSceneChanged.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  if (target_ == scene) target_ = nullptr;
  SceneUnloaded.Invoke(scene);
  // Unloaded scenes stay allocated: callers may still hold their handle. Their
  // lists of roots are let go, so what stays is small.
  std::vector<GameObject*>().swap(scene->roots_);
  if (owned) unloaded_.push_back(std::move(owned));
}

Scene* SceneManager::BuildScene(const std::string& name) {
  if (!source_) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no scene source is set");
    return nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
  Scene* scene = scenes_.back().get();
  // Restored afterwards, so a build started inside another one gives the outer scene its target
  // back.
  Scene* previousTarget = target_;
  target_ = scene;
  bool ok = false;
  {
    ActivationBatch batch;
    try {
      ok = source_(name, *scene);
    } catch (const std::exception& e) {
      Log::Error("Scene '" + name + "' failed to build: " + e.what());
    }
  }
  target_ = previousTarget;
  if (!ok) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not known to the scene source");
    // The scene is already listed and may hold some objects, so it takes the normal way out.
    UnloadScene(scene);
    return nullptr;
  }
  return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  // A name the build list does not know fails before anything is unloaded.
  if (!buildScenes_.empty() && BuildIndexOf(name) < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build scenes");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Pointers are copied first because UnloadScene erases from scenes_.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(s);
  }
  Scene* scene = BuildScene(name);
  if (!scene) {
    // A failed Single load has already unloaded the old scenes, so this provides an empty active
    // one.
    CreationTarget();
    return nullptr;
  }
  if (mode == LoadSceneMode::Single || !active_) SetActiveScene(scene);
  SceneLoaded.Invoke(scene, mode);
  return scene;
}

void SceneManager::DestroyAll() {
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  for (Scene* s : all) UnloadScene(s);
  auto roots = dontDestroy_->roots_;
  for (GameObject* go : roots) Object::DestroyImmediate(go);
}

}  // namespace engine
