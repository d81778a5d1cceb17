/*
 * Stores the number a carousel view is bound to and writes it to the label as decimal text.
 */
#include "framework/ui/TouchSliderIntView.h"

#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(TouchSliderIntView, "ValsetEngine.UI.TouchSliderIntView") {
  TW_FIELD(Label);
  TW_FIELD(Value);
}

void TouchSliderIntView::Bind(int value) {
  // Stored first, so Value is right even without a label.
  Value = value;
  if (Label) Label->SetText(std::to_string(value));
}

void TouchSliderIntView::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Label, map);
}

}  // namespace ValsetEngine::UI
