/*
 * Left clicks and submits both end in Press, so the active and interactable test stands in one
 * place.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

TW_DEFINE_TYPE(Button, "engine.Button") {}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
