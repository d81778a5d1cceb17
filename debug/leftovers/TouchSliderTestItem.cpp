/*
 * Holds an item's button and label and finds its rectangle on demand.
 */
#include "debug/leftovers/TouchSliderTestItem.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(TouchSliderTestItem, "ValsetEngine.UI.TouchSliderTestItem") {
  TW_FIELD(ImageButton);
  TW_FIELD(Text);
}

engine::RectTransform* TouchSliderTestItem::RectTransform() {
  // Kept after the first successful look-up. The copy constructor leaves rect_ out, so a copy
  // looks up its own rectangle.
  if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(transform());
  return rect_.Get();
}

void TouchSliderTestItem::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  // Points a clone's fields at its own button and label, which Relabel and the press callbacks
  // rely on.
  engine::Retarget(ImageButton, map);
  engine::Retarget(Text, map);
}

}  // namespace ValsetEngine::UI
