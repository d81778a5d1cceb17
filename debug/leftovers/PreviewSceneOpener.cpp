#include "debug/leftovers/PreviewSceneOpener.h"

#include "debug/leftovers/PreviewScene.h"
#include "engine/core/Runtime.h"

void PreviewSceneOpener::OnEnable() {
  engine::Behaviour::OnEnable();
  PreviewScene::Open();
}

void PreviewSceneOpener::OnDisable() {
  // Not while the runtime ends: it unloads every scene itself.
  if (engine::Runtime::IsPlaying()) PreviewScene::Close();
  engine::Behaviour::OnDisable();
}
