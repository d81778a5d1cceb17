/*
 * Connects buttons to a bounded or cycling value. Awake gives each button a callback carrying its
 * index; a push goes through OnButtonPushed to SetValue, which stores the value, refreshes the
 * buttons and notifies listeners. Both methods are virtual, so a subclass's SetValue also serves
 * button pushes.
 */
#include "framework/ui/Incrementer.h"

#include <stdexcept>

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Retarget.h"
#include "framework/core/ValUtil.h"
#include "framework/ui/ParamChangeSound.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(Incrementer::Info, "ValsetEngine.UI.Incrementer.Info") {
  TW_FIELD(Button);
  TW_FIELD(Amount);
}

TW_DEFINE_TYPE(Incrementer, "ValsetEngine.UI.Incrementer") {
  TW_FIELD(Value);
  TW_FIELD(Range);
  TW_FIELD(IsRepeat);
  TW_FIELD(LayoutGroup);
  TW_FIELD(Buttons);
}

// OnValueChanged is not copied, so a copy does not notify the source's listeners. The copied
// pointers still name the source's objects until OnCloned runs.
Incrementer::Incrementer(const Incrementer& other)
    : engine::Behaviour(other),
      Value(other.Value),
      Range(other.Range),
      IsRepeat(other.IsRepeat),
      LayoutGroup(other.LayoutGroup),
      Buttons(other.Buttons) {}

void Incrementer::Awake() {
  engine::Behaviour::Awake();
  for (size_t i = 0; i < Buttons.size(); ++i) {
    int index = static_cast<int>(i);
    engine::NotNull(Buttons[i].Button)->SetCallback([this, index] { OnButtonPushed(index); });
  }
}

void Incrementer::OnButtonPushed(int index) {
  if (index < 0 || index >= static_cast<int>(Buttons.size()))
    throw std::out_of_range("Incrementer: no button " + std::to_string(index));
  SetValue(Value + Buttons[static_cast<size_t>(index)].Amount);
  ParamChangeSound::Play();
}

// With repeat and a range of 0 to 10, stepping from 9 by 1 gives 0, so 10 is never reached.
void Incrementer::SetValue(int v) {
  if (!IsRepeat) {
    Value = ValUtil::Round(v, Range.Min, Range.Max);
    CheckInteractable(true);
  } else {
    // Cycles within the range: Min, Min + 1, ..., Max - 1, Min, ...
    Value = Range.Min + ValUtil::Repeat(v - Range.Min, Range.Max - Range.Min);
  }
  // Raised after Value and the buttons are up to date, and also when the value came out unchanged.
  if (OnValueChanged) OnValueChanged();
}

void Incrementer::CheckInteractable(bool current) {
  if (IsRepeat) return;
  for (Info& info : Buttons) {
    // With a range of 0 to 10 and Value 8, a step of 5 would reach 13 and is turned off, while -5
    // reaches 3 and stays on. An amount of 0 is off in either direction.
    bool inRange = (info.Amount > 0 && Value + info.Amount <= Range.Max) ||
                   (info.Amount < 0 && Value + info.Amount >= Range.Min);
    engine::NotNull(info.Button)->SetInteractable(current && inRange);
  }
}

void Incrementer::SetInteractable(bool b) {
  for (Info& info : Buttons) engine::NotNull(info.Button)->SetInteractable(b);
  // Narrows the blanket setting above; without it, enabling would also turn on buttons whose step
  // leaves the range. With repeat the blanket setting stands.
  CheckInteractable(b);
}

void Incrementer::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LayoutGroup, map);
  // Without this a cloned stepper would drive the source's buttons.
  for (Info& info : Buttons) engine::Retarget(info.Button, map);
}

}  // namespace ValsetEngine::UI
