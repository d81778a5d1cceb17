#pragma once
// An on/off control. Its graphic (a check mark) fades in when on and out when
// off. In a toggle group, turning one on turns the others off.
#include "engine/core/Enum.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

TW_ENUM(ToggleTransition, None, Fade)

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  TW_TYPE(Toggle, Selectable)
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ptr<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void SetToggleGroup(ToggleGroup* group, bool setMember);
  void PlayEffect(bool instant);
  void InternalToggle();

  bool isOn_ = false;
  Ptr<ToggleGroup> group_;
};

}  // namespace engine
