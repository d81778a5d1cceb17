/*
 * Lets buttons cancel one another through a click record shared by the whole runtime.
 * OnPointerClick stores the button and frame, each button's LateUpdate compares them with itself
 * and sets IsCanceled, and the next press, swallowed click or enable clears it.
 */
#include "framework/ui/TWButton.h"

#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

namespace {

// The click gate's shared state. It lives with the runtime, so a new run
// starts with no click seen.
struct ClickGate : engine::RuntimeService {
  explicit ClickGate(engine::Runtime&) {}
  int lastClickFrame = -1;
  engine::Ptr<TWButton> lastClickButton;
};

// Null without a current runtime; callers then see no last click and record none.
ClickGate* Gate() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? &rt->Service<ClickGate>() : nullptr;
}

}  // namespace

TW_DEFINE_TYPE(TWButton, "ValsetEngine.UI.TWButton") {}

int TWButton::LastClickFrame() {
  ClickGate* g = Gate();
  return g ? g->lastClickFrame : -1;
}

TWButton* TWButton::LastClickButton() {
  ClickGate* g = Gate();
  return g ? g->lastClickButton.Get() : nullptr;
}

void TWButton::SetCallback(engine::Action action) {
  ClickEvent += std::move(action);
  onClick.RemoveAllListeners();
  // Replacing the listener while adding to ClickEvent means two SetCallback calls run both actions
  // once per click, not twice. The conditions are read at click time.
  onClick.AddListener([this] {
    if (!IsCanceled && Interactable()) ClickEvent.Invoke();
  });
}

void TWButton::OnPointerDown(engine::PointerEventData& e) {
  IsCanceled = false;
  engine::Button::OnPointerDown(e);
}

void TWButton::OnPointerClick(engine::PointerEventData& e) {
  ClickGate* gate = Gate();
  if (IsCanceled) {
    IsCanceled = false;
    if (gate) gate->lastClickButton.Reset();
    InstantClearState();
    return;
  }
  engine::Button::OnPointerClick(e);
  if (gate) {
    // Recorded after the base call, so actions run by this click still see the previous click in
    // LastClickButton.
    gate->lastClickButton = this;
    gate->lastClickFrame = engine::Time::FrameCount();
  }
}

void TWButton::OnEnable() {
  IsCanceled = false;
  // Flipping the flag there and back makes the control show its state anew.
  SetInteractable(!Interactable());
  SetInteractable(!Interactable());
  engine::Button::OnEnable();
}

void TWButton::LateUpdate() {
  engine::Button::LateUpdate();
  if (LastClickFrame() == engine::Time::FrameCount() && LastClickButton() != this) IsCanceled = true;
}

}  // namespace ValsetEngine::UI
