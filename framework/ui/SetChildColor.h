#pragma once
// Recolours the sprite renderers on its object and its active children.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SetChildColor : public engine::Behaviour {
  TW_TYPE(SetChildColor, engine::Behaviour)
 public:
  SetChildColor() = default;
  SetChildColor(const SetChildColor& other) = default;

  engine::Color Color = engine::Color::White();
  bool _btUpdate = false;  // an authoring-time flag; nothing reads it

  void SetColor();
};
