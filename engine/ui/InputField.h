#pragma once
// A one-line (or multi-line) text entry. A click or selection focuses it;
// while focused and selected it takes the frame's typed text and Backspace,
// Return and Escape. Content types filter what may be typed; characterLimit
// (0: none) caps the length in UTF-16 units. The text shows in textComponent
// (as asterisks for passwords), the placeholder while it is empty.
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

TW_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password)
TW_ENUM(InputLineType, SingleLine, MultiLineSubmit, MultiLineNewline)

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
  TW_TYPE(InputField, Selectable)
 public:
  InputField() = default;
  InputField(const InputField& other);

  Ptr<Text> textComponent;
  Ptr<Graphic> placeholder;
  InputContentType contentType = InputContentType::Standard;
  InputLineType lineType = InputLineType::SingleLine;
  int characterLimit = 0;
  bool readOnly = false;
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  UIEvent<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  // Sets the text (filtered and capped as typing would be) and shows it.
  void SetText(const std::string& s) { SetTextInternal(s, true); }
  void SetTextWithoutNotify(const std::string& s) { SetTextInternal(s, false); }
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnUpdateSelected(BaseEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTextInternal(const std::string& s, bool notify);
  // Whether c may be added after `before` under the content type.
  bool Accepts(const std::string& before, std::uint32_t c) const;
  void UpdateLabel();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
