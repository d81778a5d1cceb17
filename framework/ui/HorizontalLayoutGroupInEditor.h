#pragma once
// A horizontal layout group that lays out once and then stops: after its first
// frame (at once with IsUpdateOnce) it turns itself off, or destroys itself
// with IsDestroyComponent, and the children keep the last layout.
#include "engine/ui/HorizontalLayoutGroup.h"

namespace ValsetEngine::UI {

class HorizontalLayoutGroupInEditor : public engine::HorizontalLayoutGroup {
  TW_TYPE(HorizontalLayoutGroupInEditor, engine::HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroupInEditor() = default;
  HorizontalLayoutGroupInEditor(const HorizontalLayoutGroupInEditor& other) = default;

  bool IsFirstUpdated = false;
  bool IsUpdateOnce = false;
  bool IsDestroyComponent = false;

 protected:
  void Update() override;
};

}  // namespace ValsetEngine::UI
