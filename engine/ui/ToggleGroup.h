#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
  TW_TYPE(ToggleGroup, UIBehaviour)
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off not allowed and none on, the first toggle goes on;
  // with several on, only the first stays on.
  void EnsureValidState();
  const std::vector<Ptr<Toggle>>& Toggles() const { return toggles_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  std::vector<Ptr<Toggle>> toggles_;
};

}  // namespace engine
