/*
 * Declares a tab component whose two toggle references come from the copied object and are pointed
 * at the clone's own toggles in OnCloned.
 */
#pragma once
// Option.Option_Other: the Other tab (post-processing off, the stage
// character's hidden hi-touch).
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {
class Toggle;
}

namespace Option {

class OptionDialog;

class Option_Other : public engine::Behaviour {
  TW_TYPE(Option_Other, engine::Behaviour)
 public:
  Option_Other() = default;
  // Dialog is not copied and starts empty; Awake finds the one above this object.
  Option_Other(const Option_Other& other)
      : engine::Behaviour(other),
        DisablePostProcessToggle(other.DisablePostProcessToggle),
        HiTouchStelthToggle(other.HiTouchStelthToggle) {}

  engine::Ptr<engine::Toggle> DisablePostProcessToggle;
  engine::Ptr<engine::Toggle> HiTouchStelthToggle;
  engine::Ptr<OptionDialog> Dialog;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Option
