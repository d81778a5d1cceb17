#pragma once
// Colours its toggle's target graphic: the pressed colour while on, the
// colour it started with while off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Toggle;
}

namespace ValsetEngine::UI {

class ToggleButton : public engine::Behaviour {
  TW_TYPE(ToggleButton, engine::Behaviour)
 public:
  ToggleButton() = default;
  ToggleButton(const ToggleButton& other) : engine::Behaviour(other), defaultColor_(other.defaultColor_) {}

  engine::Color DefaultColor() const { return defaultColor_; }
  void SetDefaultColor(engine::Color c) { defaultColor_ = c; }

  void UpdateColor();

 protected:
  void Start() override;

 private:
  engine::Color defaultColor_{1, 1, 1, 1};
  engine::Ptr<engine::Toggle> _toggle;
};

}  // namespace ValsetEngine::UI
