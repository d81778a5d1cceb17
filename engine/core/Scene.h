#pragma once
// A loaded scene: a name, a build index and its root objects in order.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject* object);
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
