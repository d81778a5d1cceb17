/*
 * Start runs the two hooks on either side of the first scene load, so AfterFirstScene is skipped
 * when the scene list is empty or the load fails.
 */
#include "flow/startup/FlowStartup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/Root.h"
#include "framework/core/UIExtensions.h"
#include "framework/easing/EaseCurve.h"

void FlowStartup::BeforeFirstScene() {
  AssetsCache::Initialize();
  AssetsCache::InstallLookup();
  Root::RootStart();
}

bool FlowStartup::Start() {
  BeforeFirstScene();
  engine::SceneManager& scenes = engine::SceneManager::Get();
  // front() on an empty list is undefined, so the empty case has to leave before it.
  if (scenes.BuildScenes().empty()) {
    engine::Log::Error("FlowStartup: the content has no scenes");
    return false;
  }
  if (!scenes.LoadScene(scenes.BuildScenes().front())) return false;
  AfterFirstScene();
  return true;
}

void FlowStartup::AfterFirstScene() {
  EaseCurve::Initialize();
  UIExtensions::Init();
}
