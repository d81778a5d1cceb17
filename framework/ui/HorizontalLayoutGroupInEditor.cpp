#include "framework/ui/HorizontalLayoutGroupInEditor.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(HorizontalLayoutGroupInEditor, "ValsetEngine.UI.HorizontalLayoutGroupInEditor") {
  TW_FIELD(IsFirstUpdated);
  TW_FIELD(IsUpdateOnce);
  TW_FIELD(IsDestroyComponent);
}

void HorizontalLayoutGroupInEditor::Update() {
  engine::HorizontalLayoutGroup::Update();
  if (IsFirstUpdated || IsUpdateOnce) {
    if (IsDestroyComponent)
      engine::Object::Destroy(this);
    else
      SetEnabled(false);
  } else {
    IsFirstUpdated = true;
  }
}

}  // namespace ValsetEngine::UI
