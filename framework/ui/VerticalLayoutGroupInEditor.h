#pragma once
// A vertical layout group that lays out once and then stops: after its first
// frame (at once with IsUpdateOnce) it turns itself off, or destroys itself
// with IsDestroyComponent, and the children keep the last layout.
#include "engine/ui/VerticalLayoutGroup.h"

namespace ValsetEngine::UI {

class VerticalLayoutGroupInEditor : public engine::VerticalLayoutGroup {
  TW_TYPE(VerticalLayoutGroupInEditor, engine::VerticalLayoutGroup)
 public:
  VerticalLayoutGroupInEditor() = default;
  VerticalLayoutGroupInEditor(const VerticalLayoutGroupInEditor& other) = default;

  bool IsFirstUpdated = false;
  bool IsUpdateOnce = false;
  bool IsDestroyComponent = false;

 protected:
  void Update() override;
};

}  // namespace ValsetEngine::UI
