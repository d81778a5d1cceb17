#pragma once
// The carousel over plain numbers, with a view that shows its number.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "framework/ui/TouchSliderBase.h"

namespace engine {
class Text;
}

namespace ValsetEngine::UI {

class TouchSliderIntView : public engine::Behaviour {
  TW_TYPE(TouchSliderIntView, engine::Behaviour)
 public:
  TouchSliderIntView() = default;
  TouchSliderIntView(const TouchSliderIntView& other) = default;

  engine::Ptr<engine::Text> Label;
  int Value = 0;

  // Shows the number (in the label, when there is one).
  void Bind(int value);
  void OnCloned(const engine::CloneMap& map) override;
};

class TouchSliderInt : public TouchSliderBase<TouchSliderIntView, int> {
  TW_TYPE(TouchSliderInt, TouchSliderBase<TouchSliderIntView, int>)
 public:
  TouchSliderInt() = default;
  TouchSliderInt(const TouchSliderInt& other) = default;
};

}  // namespace ValsetEngine::UI
