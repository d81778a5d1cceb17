/*
 * Keeps a list of toggles acting as one selection. The toggles themselves hold the state: Index
 * reads them live, and BeforeIndex only remembers the selection before the latest change. User
 * clicks arrive through the listeners added in Start, and code calls SetIndex, Increment or
 * Decrement; both routes end in SetIndex.
 */
#include "framework/ui/ToggleRadioButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ToggleRadioButton, "ValsetEngine.UI.ToggleRadioButton") {
  TW_FIELD(ToggleGroup);
  TW_FIELD(ToggleList);
  TW_FIELD(BeforeIndex);
}

ToggleRadioButton::ToggleRadioButton(const ToggleRadioButton& other)
    : engine::Behaviour(other),
      ToggleGroup(other.ToggleGroup),
      ToggleList(other.ToggleList),
      BeforeIndex(other.BeforeIndex) {}

int ToggleRadioButton::Index() const {
  for (size_t i = 0; i < ToggleList.size(); ++i)
    if (engine::NotNull(ToggleList[i])->IsOn()) return static_cast<int>(i);
  return -1;
}

void ToggleRadioButton::Awake() {
  engine::Behaviour::Awake();
  // An assigned group wins; the one on this object is only the fallback.
  if (!ToggleGroup) ToggleGroup = GetComponent<engine::ToggleGroup>();
  BeforeIndex = Index();
}

void ToggleRadioButton::Start() {
  engine::Behaviour::Start();
  for (size_t i = 0; i < ToggleList.size(); ++i) {
    // Copied for each pass, so every listener keeps its own toggle's position.
    int index = static_cast<int>(i);
    engine::NotNull(ToggleList[i])->onValueChanged.AddListener([this, index](bool on) {
      if (on) {
        // The clicked toggle may already make Index() equal index; passing true keeps SetIndex
        // from returning before OnPushed.
        SetIndex(index, true);
      } else if (ToggleGroup && ToggleGroup->allowSwitchOff && BeforeIndex == index) {
        SetIndex(-1, true);
      }
    });
  }
}

void ToggleRadioButton::SetIndex(int index, bool allowSameIndex) {
  if (Index() == index && !allowSameIndex) return;
  // Read before the loop below, which changes what Index() returns.
  BeforeIndex = Index();
  // Each change raises that toggle's listeners, which come back here.
  for (size_t i = 0; i < ToggleList.size(); ++i) engine::NotNull(ToggleList[i])->SetIsOn(static_cast<int>(i) == index);
  if (OnPushed) OnPushed(index);
}

void ToggleRadioButton::Increment(bool isLoop) {
  int count = static_cast<int>(ToggleList.size());
  // With none on, Index() is -1 and this gives 0. With three toggles and the last on, 3 becomes 0
  // when looping, otherwise 2, which is pushed again.
  int i = Index() + 1;
  if (i >= count) i = isLoop ? 0 : count - 1;
  SetIndex(i, true);
}

void ToggleRadioButton::Decrement(bool isLoop) {
  int count = static_cast<int>(ToggleList.size());
  // From the first toggle, -1 becomes the last position when looping, otherwise 0.
  int i = Index() - 1;
  if (i < 0) i = isLoop ? count - 1 : 0;
  SetIndex(i, true);
}

void ToggleRadioButton::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(ToggleGroup, map);
  for (auto& t : ToggleList) engine::Retarget(t, map);
}

}  // namespace ValsetEngine::UI
