/*
 * Gates the engine's input queries behind static flags shared by the whole program. Update must
 * run regularly, before the queries of a frame, because they use the flags as the last call left
 * them. Only the text field flag blocks input; the drop-down flag is just recorded for callers to
 * read.
 */
#include "framework/ui/ExclusiveInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace ValsetEngine {

void ExclusiveInput::Update() {
  auto* es = engine::EventSystem::current();
  engine::GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
  // No event system counts as no selection, and both flags are cleared so that an earlier focus
  // does not keep blocking input.
  if (!selected) {
    IsFocusedOnInputField = false;
    IsFocusedOnDropDown = false;
    return;
  }
  // The player types into the selected object when it is a text field.
  IsFocusedOnInputField = selected->GetComponent<engine::InputField>() != nullptr;
  // Searches upward too, because the selected object may be a part of the drop-down, such as a
  // list entry.
  IsFocusedOnDropDown = selected->GetComponentInParent<engine::Dropdown>() != nullptr;
}

bool ExclusiveInput::anyKey() { return !IsFocusedOnInputField && engine::Input::AnyKey(); }
bool ExclusiveInput::anyKeyDown() { return !IsFocusedOnInputField && engine::Input::AnyKeyDown(); }
// Zero is the reading of an axis at rest, so callers need no special case.
float ExclusiveInput::GetAxis(std::string_view n) { return IsFocusedOnInputField ? 0.0f : engine::Input::GetAxis(n); }
float ExclusiveInput::GetAxisRaw(std::string_view n) {
  return IsFocusedOnInputField ? 0.0f : engine::Input::GetAxisRaw(n);
}
bool ExclusiveInput::GetKey(int k) { return !IsFocusedOnInputField && engine::Input::GetKey(k); }
bool ExclusiveInput::GetKey(std::string_view n) { return !IsFocusedOnInputField && engine::Input::GetKey(n); }
bool ExclusiveInput::GetKeyDown(int k) { return !IsFocusedOnInputField && engine::Input::GetKeyDown(k); }
bool ExclusiveInput::GetKeyDown(std::string_view n) { return !IsFocusedOnInputField && engine::Input::GetKeyDown(n); }
// A release during typing is dropped, not delayed, so code tracking a held key cannot count on
// seeing it.
bool ExclusiveInput::GetKeyUp(int k) { return !IsFocusedOnInputField && engine::Input::GetKeyUp(k); }
bool ExclusiveInput::GetKeyUp(std::string_view n) { return !IsFocusedOnInputField && engine::Input::GetKeyUp(n); }

}  // namespace ValsetEngine
