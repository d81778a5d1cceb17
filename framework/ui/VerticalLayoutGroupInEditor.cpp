#include "framework/ui/VerticalLayoutGroupInEditor.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(VerticalLayoutGroupInEditor, "ValsetEngine.UI.VerticalLayoutGroupInEditor") {
  TW_FIELD(IsFirstUpdated);
  TW_FIELD(IsUpdateOnce);
  TW_FIELD(IsDestroyComponent);
}

void VerticalLayoutGroupInEditor::Update() {
  engine::VerticalLayoutGroup::Update();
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
