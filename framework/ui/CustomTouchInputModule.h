#pragma once
// The scene's input module. The runtime's event system does the pointer
// processing; the component marks the scene object that the layouts give it.
#include "engine/core/Component.h"

class CustomTouchInputModule : public engine::Behaviour {
  TW_TYPE(CustomTouchInputModule, engine::Behaviour)
 public:
  CustomTouchInputModule() = default;
  CustomTouchInputModule(const CustomTouchInputModule& other) = default;
};
