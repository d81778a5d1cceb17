#pragma once
// A vertical layout group that lays out once and then stops (see LayoutGroupInEditor).
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/LayoutGroupInEditor.h"

namespace ValsetEngine::UI {

class VerticalLayoutGroupInEditor : public LayoutGroupInEditor<engine::VerticalLayoutGroup> {
  TW_TYPE(VerticalLayoutGroupInEditor, engine::VerticalLayoutGroup)
};

}  // namespace ValsetEngine::UI
