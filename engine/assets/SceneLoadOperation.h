#pragma once
// An asynchronous scene load. The scene file is read first (progress 0.9);
// while activation is not allowed the load holds there. Once allowed, the
// scene's objects are built and it becomes active (progress 1, done).
// A routine can wait for it: co_yield operation;
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Scene;

class SceneLoadOperation : public CustomYieldInstruction {
 public:
  SceneLoadOperation(std::string name, LoadSceneMode mode) : name_(std::move(name)), mode_(mode) {}
  ~SceneLoadOperation() override;

  const std::string& SceneName() const { return name_; }
  LoadSceneMode Mode() const { return mode_; }
  bool IsDone() const { return done_; }
  bool KeepWaiting() const override { return !done_; }
  float Progress() const { return progress_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // After it is done: whether the scene came up, why not, and the scene.
  bool Succeeded() const { return done_ && error_.empty(); }
  const std::string& Error() const { return error_; }
  Scene* GetScene() const { return scene_; }
  // Called on the main thread once done (also when it failed); at once when it is.
  void OnCompleted(std::function<void(SceneLoadOperation&)> cb);

 private:
  friend class AssetStore;
  friend std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
  void Finish(Scene* scene, std::string error);

  std::string name_;
  LoadSceneMode mode_;
  bool allowActivation_ = true;
  bool done_ = false;
  bool read_ = false;
  float progress_ = 0;
  std::string error_;
  Scene* scene_ = nullptr;
  std::shared_ptr<const nlohmann::json> document_;
  std::vector<std::function<void(SceneLoadOperation&)>> completed_;
};

}  // namespace engine
