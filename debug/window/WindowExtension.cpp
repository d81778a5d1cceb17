#include "debug/window/WindowExtension.h"

#include <algorithm>
#include <charconv>

#include "debug/window/WindowElementBase.h"

namespace Window {

void WindowExtension::AllignmentVertical(const std::vector<WindowElementBase*>& children, float height) {
  for (WindowElementBase* child : children) {
    if (!child) continue;
    child->localY = -height;
    height += child->Height();
  }
}

int WindowExtension::ParseInt(int value, std::string_view text, int max) {
  int parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (ec == std::errc() && ptr == end && !text.empty()) value = parsed;
  return std::clamp(value, 0, std::max(0, max - 1));
}

}  // namespace Window
