/*
 * Registers the group by name, with the flags it inherits exposed as fields for authored data.
 */
#include "framework/ui/HorizontalLayoutGroupInEditor.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(HorizontalLayoutGroupInEditor, "ValsetEngine.UI.HorizontalLayoutGroupInEditor") {
  TW_FIELD(IsFirstUpdated);
  TW_FIELD(IsUpdateOnce);
  TW_FIELD(IsDestroyComponent);
}

}  // namespace ValsetEngine::UI
