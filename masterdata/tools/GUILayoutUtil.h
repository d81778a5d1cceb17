#pragma once
// Rekkon.GUILayoutUtil: the layout forms of the tool widgets (Dear ImGui,
// engine/debugui). Outside an open GUI frame they draw and change nothing.
#include <functional>
#include <string_view>
#include <vector>

namespace Rekkon {

class GUILayoutUtil {
 public:
  GUILayoutUtil() = delete;

  // In one row a button drawn like a label, 250 wide, with "▾ " (open) or
  // "▶ " (closed) and the label cut to 30 characters; a click toggles isOpen.
  // labelAct (when given) runs in the same row; act runs below, indented,
  // while open.
  static void FoldOut(bool& isOpen, std::string_view label, const std::function<void()>& act,
                      const std::function<void()>& labelAct = {});
  // act indented by 16 (or width); a failure of act is shown as a label in its place.
  static void Indent(const std::function<void()>& act);
  static void Indent(float width, const std::function<void()>& act);
  // A checkbox with its label, width wide when width is not 0.
  static void Toggle(bool& isOn, std::string_view label, float width = 0);
  // When length is not -1 and differs, the array is first resized to length
  // (new entries false); then the label and one 24-wide checkbox per entry.
  static void ToggleArray(std::vector<bool>& array, std::string_view label, int length = -1);
  // A label and a field with the number, width wide when not 0 (see GUIUtil::IntField).
  static void IntField(int& value, std::string_view label, float width = 0);
  // True once, when the secondary button was pressed inside the last drawn
  // control this frame; the press is then used up.
  static bool LastContextMenu();
};

}  // namespace Rekkon
