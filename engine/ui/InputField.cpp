/*
 * Edits a string from keyboard input and shows it in a label. A click, a selection or a submit
 * sets focused_, and OnUpdateSelected then builds the next text from the frame's keys. Every
 * change to the text goes through SetTextInternal, which filters and caps it, refreshes the label
 * and raises onValueChanged if asked. Leaving focus, by whatever way, goes through
 * DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"

namespace engine {

TW_DEFINE_TYPE(InputField, "engine.InputField") {
  TW_FIELD(textComponent);
  TW_FIELD(placeholder);
  TW_FIELD(contentType);
  TW_FIELD(lineType);
  TW_FIELD(characterLimit);
  TW_FIELD(readOnly);
  // This setter filters by contentType, lineType and characterLimit, so those must hold their
  // values before the text is applied. It raises no event.
  t.Field<std::string>("text", [](const InputField& f) { return f.text_; },
                       [](InputField& f, std::string s) { f.SetTextWithoutNotify(s); });
}

namespace {

// Code points of a UTF-8 text with their byte lengths.
struct Cp {
  std::uint32_t value;
  size_t bytes;
};

// The lead byte gives the length: C3 A9 starts with 110, so it is two bytes and yields E9. An
// unknown lead byte or a sequence cut off by the end counts as one byte, so the lengths add up to
// the size of s and callers can cut by them.
std::vector<Cp> Decode(const std::string& s) {
  std::vector<Cp> out;
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    std::uint32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({v, n});
    i += n;
  }
  return out;
}

int Utf16Length(const std::string& s) {
  int n = 0;
  for (const Cp& c : Decode(s)) n += c.value >= 0x10000 ? 2 : 1;
  return n;
}

}  // namespace

// The events and the focus are not copied: a copy starts unfocused and with events of its own.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      IUpdateSelectedHandler(other),
      ISubmitHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      lineType(other.lineType),
      characterLimit(other.characterLimit),
      readOnly(other.readOnly),
      text_(other.text_) {}

// As before holds only what was already accepted, a minus passes just at the front and a point
// just once: as a decimal, "1.2.3" becomes "1.23".
bool InputField::Accepts(const std::string& before, std::uint32_t c) const {
  if (c < 0x20 && !(c == '\n' && lineType == InputLineType::MultiLineNewline)) return false;
  switch (contentType) {
    case InputContentType::IntegerNumber:
      if (c >= '0' && c <= '9') return true;
      return c == '-' && before.empty();
    case InputContentType::DecimalNumber:
      if (c >= '0' && c <= '9') return true;
      if (c == '-') return before.empty();
      return c == '.' && before.find('.') == std::string::npos;
    case InputContentType::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    default:
      return true;
  }
}

void InputField::SetTextInternal(const std::string& s, bool notify) {
  std::string out;
  size_t pos = 0;
  int units = 0;
  for (const Cp& c : Decode(s)) {
    std::string piece = s.substr(pos, c.bytes);
    pos += c.bytes;
    int u = c.value >= 0x10000 ? 2 : 1;
    // The first character that doesn't fit ends the text, while a refused one is skipped and uses
    // no units. With a limit of 3, two letters and an emoji of two units keep just the letters.
    if (characterLimit > 0 && units + u > characterLimit) break;
    if (!Accepts(out, c.value)) continue;
    out += piece;
    units += u;
  }
  if (out == text_) {
    UpdateLabel();
    return;
  }
  // Stored before the event is raised, so a listener that calls GetText sees the new text.
  text_ = out;
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

// A password shows one asterisk per UTF-16 unit, so an emoji shows two.
void InputField::UpdateLabel() {
  if (Text* t = textComponent.Get()) {
    if (contentType == InputContentType::Password)
      t->SetText(std::string(static_cast<size_t>(Utf16Length(text_)), '*'));
    else
      t->SetText(text_);
    // Typed text is shown as typed, never read as rich-text tags.
    t->SetSupportRichText(false);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable() || readOnly) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that disables or deactivates the field can't raise
  // onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

// Return and Escape can end an edit while the field stays selected; a submit then starts it again.
void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!focused_) return;
  std::string typed = Input::InputString();
  std::string next = text_;
  // Backspace acts before the typed text is added: "cat" with Backspace and "r" in one frame gives
  // "car". It removes a whole code point, never part of one.
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    auto cps = Decode(next);
    next.resize(next.size() - cps.back().bytes);
  }
  if (!typed.empty()) next += typed;
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (lineType == InputLineType::MultiLineNewline) {
      next += '\n';
    } else {
      // Set first, so that onSubmit gets the filtered and capped text; onEndEdit follows it.
      SetText(next);
      onSubmit.Invoke(text_);
      DeactivateInputField();
      e.Use();
      return;
    }
  }
  if (next != text_) SetText(next);
  // Escape ends the edit but keeps the text.
  if (Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
  e.Use();
}

// The copy still holds the source's label and placeholder, so both are looked up in the clone map.
void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  Retarget(textComponent, map);
  Retarget(placeholder, map);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
