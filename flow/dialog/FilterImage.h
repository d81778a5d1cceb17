/*
 * Two component types without behaviour of their own, told apart by type; the first also holds a
 * button pointer.
 */
#pragma once
// Markers on layout objects; they do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "framework/ui/TWButton.h"

class FilterImage : public engine::Behaviour {
  TW_TYPE(FilterImage, engine::Behaviour)
 public:
  engine::Ptr<ValsetEngine::UI::TWButton> Button;
};

class AnimButtonImage : public engine::Behaviour {
  TW_TYPE(AnimButtonImage, engine::Behaviour)
};
