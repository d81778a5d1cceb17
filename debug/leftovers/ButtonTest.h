#pragma once
// Logs "Pushed <frame>" when its animated button's press animation ends.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "framework/ui/AnimButton.h"

class ButtonTest : public engine::Behaviour {
  TW_TYPE(ButtonTest, engine::Behaviour)
 public:
  engine::Ptr<ValsetEngine::UI::AnimButton> Button;

 protected:
  void Start() override;
};
