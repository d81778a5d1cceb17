#pragma once
// A value stepper: each of its buttons adds its Amount to Value. Without
// repeat the value stays in [Range.Min, Range.Max] and a button whose step
// would leave the range is not interactable; with repeat the value cycles
// from Range.Min up to Range.Max - 1.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "framework/core/Range.h"
#include "framework/ui/TWButton.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace ValsetEngine::UI {

class Incrementer : public engine::Behaviour {
  TW_TYPE(Incrementer, engine::Behaviour)
 public:
  class Info : public engine::Reflectable {
    TW_TYPE(Info, engine::Reflectable)
   public:
    Info() = default;
    Info(TWButton* button, int amount) : Button(button), Amount(amount) {}
    Info(const Info& o) : engine::Reflectable(o), Button(o.Button), Amount(o.Amount) {}
    Info& operator=(const Info& o) {
      Button = o.Button;
      Amount = o.Amount;
      return *this;
    }
    engine::Ptr<TWButton> Button;
    int Amount = 0;
  };

  Incrementer() = default;
  Incrementer(const Incrementer& other);

  int Value = 0;
  ::Range Range{0, 10};
  bool IsRepeat = false;
  engine::Ptr<engine::HorizontalLayoutGroup> LayoutGroup;
  std::vector<Info> Buttons;
  engine::Action OnValueChanged;

  virtual void SetValue(int v);
  // Steps by the amount of entry index, with the parameter-change sound.
  virtual void OnButtonPushed(int index);
  void SetInteractable(bool b);
  void CheckInteractable(bool current);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace ValsetEngine::UI
