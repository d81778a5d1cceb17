#pragma once
// The sound options' slider: tells its owner once when the player lets go.
#include "engine/core/Delegate.h"
#include "engine/ui/Slider.h"

namespace ValsetEngine::UI {

class VolumeSlider : public engine::Slider {
  TW_TYPE(VolumeSlider, engine::Slider)
 public:
  VolumeSlider() = default;
  // A copy starts without the owner's callback.
  VolumeSlider(const VolumeSlider& other) : engine::Slider(other) {}

  engine::Action OnPointerUpCallback;

  void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace ValsetEngine::UI
