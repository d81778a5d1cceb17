#pragma once
// The debug menu's way to the preview scene: shown, it loads the scene
// beside the others; hidden, it unloads it again.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class PreviewSceneOpener : public engine::Behaviour {
  TW_TYPE_INLINE(PreviewSceneOpener, "PreviewSceneOpener", engine::Behaviour)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
