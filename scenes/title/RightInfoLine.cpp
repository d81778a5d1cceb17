/*
 * Sizes one line of a list of notices: collapsed it is as tall as its name text, and expanded it
 * adds the description's preferred height.
 */
#include "scenes/title/RightInfoLine.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"

namespace License {

TW_DEFINE_TYPE(RightInfoLine, "License.RightInfoLine") {
  TW_FIELD(NameButton);
  TW_FIELD(NameText);
  TW_FIELD(DescriptText);
}

namespace {
void SetHeight(engine::RectTransform* rect, float height) {
  if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}
}  // namespace

void RightInfoLine::Awake() {
  Behaviour::Awake();
  rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
  if (DescriptText) DescriptText->SetText("");
  SetHeight(rectTransform_.Get(), NameHeight());
}

float RightInfoLine::NameHeight() const {
  auto* rect = NameText ? dynamic_cast<engine::RectTransform*>(NameText->transform()) : nullptr;
  return rect ? rect->GetRect().height : 0.0f;
}

void RightInfoLine::SetDisplay(bool shown) {
  IsDisplay = shown;
  if (DescriptText) DescriptText->SetEnabled(shown);
  if (shown) {
    // The description is filled while it is still empty, so LicenseInfo has to be set before the
    // first expansion. The fill also has to come before the height is read below, or the line
    // would be sized for an empty text.
    if (DescriptText && DescriptText->GetText().empty()) DescriptText->SetText(LicenseInfo.Descript);
    SetHeight(rectTransform_.Get(), (DescriptText ? DescriptText->PreferredHeight() : 0.0f) + NameHeight());
  } else {
    SetHeight(rectTransform_.Get(), NameHeight());
  }
}

void RightInfoLine::OnCloned(const engine::CloneMap& map) {
  Behaviour::OnCloned(map);
  engine::Retarget(NameButton, map);
  engine::Retarget(NameText, map);
  engine::Retarget(DescriptText, map);
}

}  // namespace License
