/*
 * Polls State every frame and paints the matching colour, so a changed State or colour list shows
 * without a setter call.
 */
#include "framework/ui/MultiStateButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/core/ValUtil.h"

TW_DEFINE_TYPE(MultiStateButton, "MultiStateButton") {
  TW_FIELD(StateColor);
  TW_FIELD(State);
}

void MultiStateButton::Awake() {
  engine::Behaviour::Awake();
  Button = GetComponent<engine::Button>();
}

void MultiStateButton::Start() {
  engine::Behaviour::Start();
  ApplyColor();
}

void MultiStateButton::Update() {
  engine::Behaviour::Update();
  ApplyColor();
}

void MultiStateButton::ApplyColor() {
  // Must come before the clamp: an empty list would make the upper bound -1.
  if (StateColor.empty()) throw std::out_of_range("MultiStateButton: no state colours");
  // With three colours the bounds are 0 and 2, so State 5 picks index 2 and State -1 picks index
  // 0.
  int i = ValUtil::Round(State, 0, static_cast<int>(StateColor.size()) - 1);
  engine::NotNull(engine::NotNull(Button)->targetGraphic)->SetColor(StateColor[static_cast<size_t>(i)]);
}
