/*
 * Lets the base slider finish its own release handling first, then runs the owner's callback if
 * one is set.
 */
#include "framework/ui/VolumeSlider.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(VolumeSlider, "ValsetEngine.UI.VolumeSlider") {}

void VolumeSlider::OnPointerUp(engine::PointerEventData& e) {
  engine::Slider::OnPointerUp(e);
  if (OnPointerUpCallback) OnPointerUpCallback();
}

}  // namespace ValsetEngine::UI
