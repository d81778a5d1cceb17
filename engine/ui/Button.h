#pragma once
// A control that runs onClick when it is clicked (press and release on it
// with the left button or a finger) or submitted, while active and
// interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  TW_TYPE(Button, Selectable)
 public:
  Button() = default;
  Button(const Button& other) = default;

  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 private:
  void Press();
};

}  // namespace engine
