/*
 * Fixes the carousel template to int items shown by TouchSliderIntView; all behaviour comes from
 * the base.
 */
#pragma once
// The carousel over plain numbers.
#include "framework/ui/TouchSliderBase.h"
#include "framework/ui/TouchSliderIntView.h"

namespace ValsetEngine::UI {

class TouchSliderInt : public TouchSliderBase<TouchSliderIntView, int> {
  TW_TYPE(TouchSliderInt, TouchSliderBase<TouchSliderIntView, int>)
 public:
  TouchSliderInt() = default;
  // Follows the base's copy rule: MoveSpeed is carried over, Objects and Source start empty.
  TouchSliderInt(const TouchSliderInt& other) = default;
};

}  // namespace ValsetEngine::UI
