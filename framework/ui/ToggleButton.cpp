/*
 * Keeps a toggle's graphic coloured by its state. Start records the off colour, subscribes to the
 * toggle and paints once; after that each change repaints through UpdateColor.
 */
#include "framework/ui/ToggleButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ToggleButton, "ValsetEngine.UI.ToggleButton") {
  t.Field<engine::Color>("DefaultColor", [](const ToggleButton& b) { return b.defaultColor_; },
                         [](ToggleButton& b, engine::Color c) { b.defaultColor_ = c; });
}

void ToggleButton::Start() {
  engine::Behaviour::Start();
  _toggle = GetComponent<engine::Toggle>();
  engine::Toggle* toggle = engine::NotNull(_toggle).Get();
  // Must be read before the first UpdateColor, which may paint the pressed colour over it. It also
  // replaces a DefaultColor set before Start.
  defaultColor_ = engine::NotNull(toggle->targetGraphic)->GetColor();
  toggle->onValueChanged.AddListener([this](bool) { UpdateColor(); });
  UpdateColor();
}

void ToggleButton::UpdateColor() {
  // Lets UpdateColor be called before Start has found the toggle.
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  engine::Toggle* toggle = engine::NotNull(_toggle).Get();
  engine::NotNull(toggle->targetGraphic)->SetColor(toggle->IsOn() ? toggle->colors.pressedColor : defaultColor_);
}

}  // namespace ValsetEngine::UI
