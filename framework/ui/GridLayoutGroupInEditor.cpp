/*
 * Registers the grid group by name and exposes its flags as fields for authored data.
 */
#include "framework/ui/GridLayoutGroupInEditor.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(GridLayoutGroupInEditor, "ValsetEngine.UI.GridLayoutGroupInEditor") {
  TW_FIELD(IsFirstUpdated);
  TW_FIELD(IsUpdateOnce);
  TW_FIELD(IsDestroyComponent);
}

}  // namespace ValsetEngine::UI
