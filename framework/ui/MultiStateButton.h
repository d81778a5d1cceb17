#pragma once
// Colours its button's target graphic by State: StateColor[State], the
// state clamped into the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
}

class MultiStateButton : public engine::Behaviour {
  TW_TYPE(MultiStateButton, engine::Behaviour)
 public:
  MultiStateButton() = default;
  MultiStateButton(const MultiStateButton& other)
      : engine::Behaviour(other), StateColor(other.StateColor), State(other.State) {}

  std::vector<engine::Color> StateColor{engine::Color{1, 1, 1, 1}};
  int State = 0;
  engine::Ptr<engine::Button> Button;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyColor();
};
