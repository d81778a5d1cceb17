#pragma once
// An authoring aid: when it arrives on an object it gives the object a
// layout element that ignores layout, and removes itself.
#include "engine/core/Component.h"

class IgnoreLayoutElement : public engine::Behaviour {
  TW_TYPE(IgnoreLayoutElement, engine::Behaviour)
 public:
  IgnoreLayoutElement() = default;
  IgnoreLayoutElement(const IgnoreLayoutElement& other) = default;

 protected:
  void Awake() override;
};
