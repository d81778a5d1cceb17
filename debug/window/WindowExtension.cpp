/*
 * Stacks child elements downwards and turns typed text into an index that stays in range.
 */
#include "debug/window/WindowExtension.h"

#include <algorithm>

#include "debug/window/WindowElementBase.h"
#include "framework/core/TextParse.h"

namespace Window {

void WindowExtension::AllignmentVertical(const std::vector<WindowElementBase*>& children, float height) {
  for (WindowElementBase* child : children) {
    // A null child takes no room; an inactive one still does, as active is not looked at. Starting
    // at height 32, two children 32 high get -32 and -64.
    if (!child) continue;
    child->localY = -height;
    height += child->Height();
  }
}

std::optional<int> WindowExtension::TryParseInt(std::string_view text) { return TextParse::TryInt32(text); }

int WindowExtension::ParseInt(int value, std::string_view text, int max) {
  if (std::optional<int> parsed = TryParseInt(text)) value = *parsed;
  // The fallback value is clamped too. With max 5, "9" gives 4 and "-3" gives 0; the inner max
  // keeps the upper bound from falling below 0 when max is 0.
  return std::clamp(value, 0, std::max(0, max - 1));
}

}  // namespace Window
