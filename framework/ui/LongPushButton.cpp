/*
 * Turns pointer down and up into a held flag that Update polls, invoking the event each frame.
 */
#include "framework/ui/LongPushButton.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"

TW_DEFINE_TYPE(LongPushButton, "LongPushButton") {}

void LongPushButton::Awake() {
  engine::Behaviour::Awake();
  Button = GetComponent<engine::Button>();
}

void LongPushButton::OnPointerDown(engine::PointerEventData&) { IsPressing = true; }

void LongPushButton::OnPointerUp(engine::PointerEventData&) { IsPressing = false; }

void LongPushButton::Update() {
  engine::Behaviour::Update();
  // A press released before the next Update invokes nothing.
  if (IsPressing) onLongPress.Invoke();
}
