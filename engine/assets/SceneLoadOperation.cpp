/*
 * Ends a load once and passes the operation to its callbacks, whether they registered before the
 * end or after it.
 */
#include "engine/assets/SceneLoadOperation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"

namespace engine {

SceneLoadOperation::~SceneLoadOperation() = default;

void SceneLoadOperation::OnCompleted(std::function<void(SceneLoadOperation&)> cb) {
  if (!cb) return;
  if (done_) {
    RunGuarded([&] { cb(*this); });
    return;
  }
  completed_.push_back(std::move(cb));
}

void SceneLoadOperation::Finish(Scene* scene, std::string error) {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  scene_ = scene;
  error_ = std::move(error);
  // Taking the list out first lets a callback register another: done_ is already set, so the new
  // one runs at once and the vector being walked never grows.
  auto callbacks = std::exchange(completed_, {});
  for (auto& cb : callbacks) RunGuarded([&] { cb(*this); });
}

}  // namespace engine
