/*
 * Opens and closes a separate scene whose single object starts the master-data load on waking.
 * Open and Close find the scene by its fixed name, so no handle has to be kept between them.
 */
#include "debug/leftovers/PreviewScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "flow/scene/Root.h"
#include "masterdata/id/IDExtensionsLoad.h"

TW_DEFINE_TYPE(PreviewScene, "PreviewScene") {}

engine::Scene* PreviewScene::Open() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  engine::Scene* scene = scenes.CreateScene(kSceneName);
  if (!scene) return nullptr;
  // Directs the new object into the preview scene. The target is cleared afterwards, or later
  // objects would be created there too.
  scenes.SetCreationTarget(scene);
  engine::GameObject::Create("PreviewScene")->AddComponent<PreviewScene>();
  scenes.SetCreationTarget(nullptr);
  return scene;
}

void PreviewScene::Close() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  if (engine::Scene* scene = scenes.GetSceneByName(kSceneName)) scenes.UnloadScene(scene);
}

void PreviewScene::Awake() {
  engine::Behaviour::Awake();
  if (Root::Ins()) {
    // Reinstalling the tables under running scenes would swap them beneath them.
    engine::Log::Info("PreviewScene: the game is running; its master data stays as loaded");
    return;
  }
  // Made before the coroutine starts and shared with it, so Report() already returns it while the
  // load is running.
  report_ = std::make_shared<ID::MasterDataReport>();
  StartCoroutine(ID::IDExtensions::Load(false, {}, report_));
}
