/*
 * Extends each value change with a label refresh, and cloning with the label's own retargeting.
 */
#include "framework/ui/IntIncrementer.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(IntIncrementer, "ValsetEngine.UI.IntIncrementer") {
  TW_FIELD(Label);
  TW_FIELD(LabelFormat);
}

void IntIncrementer::SetValue(int v) {
  // Runs first so that the label shows the adjusted Value, not the raw v. Listeners of
  // OnValueChanged therefore run before the text changes.
  Incrementer::SetValue(v);
  if (Label && !LabelFormat.empty()) Label->SetText(NetFormat::Composite(LabelFormat, {Value}));
}

void IntIncrementer::OnCloned(const engine::CloneMap& map) {
  Incrementer::OnCloned(map);
  engine::Retarget(Label, map);
}

}  // namespace ValsetEngine::UI
