#pragma once
// Repeats onLongPress once a frame while it is held, from the first frame
// of the press.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Button;
}

class LongPushButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  TW_TYPE(LongPushButton, engine::Behaviour)
 public:
  LongPushButton() = default;
  LongPushButton(const LongPushButton& other) : engine::Behaviour(other) {}

  engine::UIEvent<> onLongPress;
  bool IsPressing = false;
  engine::Ptr<engine::Button> Button;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
};
