#pragma once
// The button of every screen. Code registers actions with SetCallback and
// never listens to onClick itself: the button lets a click through only when
// no other button fired since its press. Once a button fires in a frame,
// every other button enabled at the end of that frame swallows its next
// click unless it is pressed again first. Clicks within that frame are not
// gated: two fingers released at once fire both buttons.
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

namespace ValsetEngine::UI {

class TWButton : public engine::Button {
  TW_TYPE(TWButton, engine::Button)
 public:
  TWButton() = default;
  // A copy starts with no actions: they belong to whoever registered them.
  TWButton(const TWButton& other) : engine::Button(other) {}

  // Frame number of the last click that fired (-1 before the first) and the
  // button it fired on (none after a swallowed click); one pair per run.
  static int LastClickFrame();
  static TWButton* LastClickButton();

  // Set when another button fired in a frame: the next click is swallowed.
  bool IsCanceled = false;
  // The actions registered with SetCallback, in registration order.
  engine::Event<> ClickEvent;

  // Adds the action; the button keeps exactly one click listener, which runs
  // every action while the button is not cancelled and is interactable.
  void SetCallback(engine::Action action);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace ValsetEngine::UI
