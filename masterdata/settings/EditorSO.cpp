/*
 * Registers the chart editor's settings by field name and forwards initialisation.
 */
#include "masterdata/settings/EditorSO.h"

namespace SO {

TW_DEFINE_TYPE(EditorSO, "SO.EditorSO") {
  TW_FIELD(VScrollLimitMargin);
  TW_FIELD(VScrollNegativeLimit);
  TW_FIELD(VScrollDelta);
  TW_FIELD(VScrollVectorAttenuation);
  TW_FIELD(ObjectHeight);
  TW_FIELD(LaneFOV);
  TW_FIELD(EditScorePath);
  TW_FIELD(DispLaneVGrid);
}

// The qualified call bypasses virtual dispatch; unqualified, it would call itself without end.
void EditorSO::Initialize(EditorSO* data) { SingletonScriptableObjectAAS<EditorSO>::Initialize(data); }

}  // namespace SO
