#pragma once
// On its first frame, makes the glyph texture of the font of the text on its
// object sample without smoothing (every text with that font is affected).
#include "engine/core/Component.h"

class UguiTextDisableAntiArias : public engine::Behaviour {
  TW_TYPE(UguiTextDisableAntiArias, engine::Behaviour)
 public:
  UguiTextDisableAntiArias() = default;
  UguiTextDisableAntiArias(const UguiTextDisableAntiArias& other) = default;

 protected:
  void Start() override;
};
