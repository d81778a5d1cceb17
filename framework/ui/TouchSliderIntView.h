#pragma once
// The test view of the number carousel: shows its number in a label.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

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

}  // namespace ValsetEngine::UI
