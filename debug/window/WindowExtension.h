#pragma once
// Helpers of the debug windows: stacking children, reading typed integers.
#include <optional>
#include <string_view>
#include <vector>

namespace Window {

class WindowElementBase;

struct WindowExtension {
  // Each child's local y becomes -height, then height grows by its Height.
  static void AllignmentVertical(const std::vector<WindowElementBase*>& children, float height);
  // The integer a debug input holds: blanks around and a sign allowed, 32 bits.
  static std::optional<int> TryParseInt(std::string_view text);
  // The integer in text (value when it does not parse), clamped to 0..max-1.
  static int ParseInt(int value, std::string_view text, int max);
};

}  // namespace Window
