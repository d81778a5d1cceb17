#pragma once
// Asynchronous scene loading from the content's scene files.
//
//   auto load = engine::LoadSceneAsync("03_Home");
//   load->SetAllowSceneActivation(false);   // holds at progress 0.9
//   ...
//   load->SetAllowSceneActivation(true);    // built and active in a later frame
//   co_yield load;
//
// Synchronous loads go through SceneManager::LoadScene; the scene's name,
// build index and root objects are on Scene.
#include <memory>
#include <string>

#include "engine/assets/SceneLoadOperation.h"

namespace engine {

// A load that fails (logged, done at once) when no runtime is running.
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

}  // namespace engine
