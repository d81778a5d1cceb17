#pragma once
// A horizontal layout group that lays out once and then stops (see LayoutGroupInEditor).
#include "engine/ui/HorizontalLayoutGroup.h"
#include "framework/ui/LayoutGroupInEditor.h"

namespace ValsetEngine::UI {

class HorizontalLayoutGroupInEditor : public LayoutGroupInEditor<engine::HorizontalLayoutGroup> {
  TW_TYPE(HorizontalLayoutGroupInEditor, engine::HorizontalLayoutGroup)
};

}  // namespace ValsetEngine::UI
