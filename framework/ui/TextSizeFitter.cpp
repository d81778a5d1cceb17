/*
 * Resizes a label's rectangle during the layout system's vertical step. The horizontal step does
 * nothing, so a single Rebuild handles both axes.
 */
#include "framework/ui/TextSizeFitter.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ValUtil.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(TextSizeFitter, "ValsetEngine.UI.TextSizeFitter") {
  TW_FIELD(MinSize);
  TW_FIELD(IsHorizontal);
  TW_FIELD(IsVertical);
}

void TextSizeFitter::Rebuild() {
  // Found on first use and then kept; the copy constructor leaves it out, so a copy looks up its
  // own label.
  if (!label_) label_ = GetComponent<engine::Text>();
  engine::Text* label = engine::NotNull(label_).Get();
  engine::RectTransform* rt = label->rectTransform();
  engine::Vector2 s = rt->SizeDelta();
  float width = IsHorizontal ? label->PreferredWidth() : s.x;
  float height = IsVertical ? label->PreferredHeight() : s.y;
  // With MinSize.x at 100, a preferred width of 80 becomes 100.
  rt->SetSizeDelta({ValUtil::RoundMin(width, MinSize.x), ValUtil::RoundMin(height, MinSize.y)});
}

}  // namespace ValsetEngine::UI
