#pragma once
// Loaded scenes, the active scene and the scene kept across loads.
// Scenes are built by a scene source (layouts plug in here); this class only
// holds them and runs their loading and unloading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Scene;
class GameObject;
class Runtime;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // Builds the named scene's objects into scene; false when it does not know the name.
  using SceneSource = std::function<bool(const std::string& name, Scene& scene)>;

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  static SceneManager& Get();  // of the current runtime

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* CreateScene(const std::string& name, int buildIndex = -1);
  Scene* GetSceneByName(const std::string& name) const;
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene* DontDestroyOnLoadScene() const { return dontDestroy_.get(); }

  // Destroys the scene's objects at once and forgets the scene.
  void UnloadScene(Scene* scene);
  // Loads synchronously through the scene source. Single mode unloads every
  // other loaded scene first. Returns none (logged) for an unknown scene.
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  void SetSceneSource(SceneSource source) { source_ = std::move(source); }
  bool HasSceneSource() const { return static_cast<bool>(source_); }
  // Scene names by build index.
  void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
  int BuildIndexOf(const std::string& name) const;
  const std::vector<std::string>& BuildScenes() const { return buildScenes_; }

  // While a scene is being built, new root objects go to it.
  // Never none: an empty "Untitled" scene is made when nothing is loaded.
  Scene* CreationTarget();
  void SetCreationTarget(Scene* scene) { target_ = scene; }

  Event<Scene*, LoadSceneMode> SceneLoaded;
  Event<Scene*> SceneUnloaded;
  Event<Scene*, Scene*> ActiveSceneChanged;

  // Creates the scene object and fills it through the source without
  // unloading anything; used by the asynchronous loader.
  Scene* BuildScene(const std::string& name);

 private:
  friend class Runtime;
  void DestroyAll();

  Runtime& runtime_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> unloaded_;
  std::unique_ptr<Scene> dontDestroy_;
  Scene* active_ = nullptr;
  Scene* target_ = nullptr;
  SceneSource source_;
  std::vector<std::string> buildScenes_;
};

}  // namespace engine
