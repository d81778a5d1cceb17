/*
 * Tracks the toggles registered with it and switches the others off when one goes on. Switching
 * goes through the toggle's own Set, which can call back into AnyTogglesOn and NotifyToggleOn
 * here, so the state of the list matters during the loops.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Toggle.h"

namespace engine {

TW_DEFINE_TYPE(ToggleGroup, "engine.ToggleGroup") { TW_FIELD(allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& p : toggles_)
    if (p.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ptr<Toggle>& p) { return !p || p.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Listeners run inside the loop and may register or unregister toggles, so it walks a copy.
  auto copy = toggles_;
  for (auto& t : copy) {
    if (!t || t.Get() == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ptr<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->IsOn()) out.push_back(t.Get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Without this, the last toggle still on would find none on in Set and switch itself back.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& t : copy) {
    if (!t) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ptr<Toggle>& t) { return !t; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front().Get());
  }
  // Read after the step above, which may have switched one on. With A off and B and C on, B stays
  // on and C goes off.
  auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->SetIsOn(false);
  }
}

void ToggleGroup::Start() {
  UIBehaviour::Start();
  EnsureValidState();
}

void ToggleGroup::OnEnable() {
  UIBehaviour::OnEnable();
  EnsureValidState();
}

}  // namespace engine
