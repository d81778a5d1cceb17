#pragma once
// A grid layout group authored beside the one-shot groups; it lays out as
// any grid does.
#include "engine/ui/GridLayoutGroup.h"

namespace ValsetEngine::UI {

class GridLayoutGroupInEditor : public engine::GridLayoutGroup {
  TW_TYPE(GridLayoutGroupInEditor, engine::GridLayoutGroup)
 public:
  GridLayoutGroupInEditor() = default;
  GridLayoutGroupInEditor(const GridLayoutGroupInEditor& other) = default;

  bool IsFirstUpdated = false;
  bool IsUpdateOnce = false;
  bool IsDestroyComponent = false;
};

}  // namespace ValsetEngine::UI
