/*
 * Holds an on/off state and keeps its graphic, listeners and toggle group in step with it. Clicks
 * and submits go through InternalToggle to Set, which settles the state with the group first, then
 * fades the graphic and calls the listeners. Enabling registers the toggle with its group and
 * disabling takes it out, while group_ keeps the link for the next enable.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

TW_DEFINE_TYPE(Toggle, "engine.Toggle") {
  TW_FIELD(toggleTransition);
  TW_FIELD(graphic);
  t.Field<Ptr<ToggleGroup>>("group", [](const Toggle& x) { return x.group_; },
                            [](Toggle& x, Ptr<ToggleGroup> g) { x.group_ = g; });
  t.Field<bool>("isOn", [](const Toggle& x) { return x.isOn_; }, [](Toggle& x, bool v) { x.isOn_ = v; });
}

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      toggleTransition(other.toggleTransition),
      graphic(other.graphic),
      isOn_(other.isOn_),
      group_(other.group_) {}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
  // Leave the old group before group_ may be replaced, or that group would still count this
  // toggle.
  if (group_) group_->UnregisterToggle(this);
  if (setMember) group_ = group;
  if (group && IsActive()) group->RegisterToggle(this);
  if (group && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::OnTransformParentChanged() {
  Selectable::OnTransformParentChanged();
  PlayEffect(true);
}

void Toggle::Set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  // Written before the group is told: when switching off is not allowed, the others' Set(false)
  // must find this toggle on through AnyTogglesOn, or they would switch back on.
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->IsActiveAndEnabled() && IsActive()) {
    // Switching off the only toggle that is on, with allowSwitchOff false, finds none on and
    // restores true.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  Retarget(graphic, map);
  Retarget(group_, map);
}

}  // namespace engine
