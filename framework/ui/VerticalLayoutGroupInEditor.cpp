/*
 * Lists three inherited layout flags in this type's reflection data; the class adds no behaviour
 * of its own.
 */
#include "framework/ui/VerticalLayoutGroupInEditor.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(VerticalLayoutGroupInEditor, "ValsetEngine.UI.VerticalLayoutGroupInEditor") {
  TW_FIELD(IsFirstUpdated);
  TW_FIELD(IsUpdateOnce);
  TW_FIELD(IsDestroyComponent);
}

}  // namespace ValsetEngine::UI
