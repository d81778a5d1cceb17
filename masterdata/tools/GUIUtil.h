#pragma once
// Rekkon.GUIUtil: immediate-mode drawing functions of the authoring tools,
// through Dear ImGui (engine/debugui). Each call draws one control into the
// current GUI window and gives the edited value at once. Outside an open GUI
// frame the calls draw nothing and change nothing.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"
#include "masterdata/tools/GUIStyle.h"

namespace engine {
class Texture;
}

namespace Rekkon {

namespace detail {
// Whether a GUI frame is open to draw into.
bool Drawing();
// Tells the open GUI that a tool widget changed a value in this pass.
void MarkChanged();
}  // namespace detail

class GUIUtil {
 public:
  GUIUtil() = delete;

  static inline const std::string EmptyContent;
  static inline const std::string ControlLabelStyle = "ControlLabel";
  static inline const engine::Color GrayoutTextColor{0.5f, 0.5f, 0.5f, 1.0f};

  // When a tool widget changed a value in this pass: runs act and leaves the
  // changed flag at !isReset.
  static void GUIChanged(const std::function<void()>& act, bool isReset = true);
  static void GUIChanged(bool additionalCondition, const std::function<void()>& act, bool isReset = true);

  // Runs act with the controls enabled or disabled, then restores the state before.
  static void EnableField(bool isEnable, const std::function<void()>& act);
  // Runs act with the text in the grey-out colour.
  static void SelectableGrayoutField(const std::function<void()>& act);
  static void SelectableGrayoutField(bool isDisable, const std::function<void()>& act);

  // Primitive types and the simple value types the editor shows in place:
  // vectors of two and three floats or ints, four floats, and strings.
  template <class T>
  static constexpr bool IsValsetPrimitive() {
    using U = std::remove_cvref_t<T>;
    return std::is_arithmetic_v<U> || std::is_same_v<U, engine::Vector2> || std::is_same_v<U, engine::Vector3> ||
           std::is_same_v<U, engine::Vector2Int> || std::is_same_v<U, glm::ivec3> ||
           std::is_same_v<U, engine::Vector4> || std::is_same_v<U, std::string>;
  }

  // The drawn width of each text in style, summed; of one text.
  static float GetWidth(const GUIStyle& style, std::span<const std::string> objects);
  static float GetWidth(const GUIStyle& style, std::string_view text);

  // A box sized to its content whose bottom-left corner is at (x + 4, y)
  // (screen pixels of the GUI, y down); with isReverseX its bottom-right
  // corner is there instead.
  static void Tooltip(float x, float y, std::string_view text, const GUIStyle& style, bool isReverseX = false);
  static void Tooltip(float x, float y, const engine::Texture& texture, const GUIStyle& style);

  // A checkbox with its label; width 0 means the label's width + 20. With
  // isReverse the box shows and edits the inverted value.
  static void Toggle(bool& isOn, std::string_view label, float width = 0);
  static void Toggle(bool& isOn, std::string_view label, bool isReverse, float width);

  // A label-like button ("▾ " open, "▶ " closed, the label cut to 30
  // characters) that toggles isOpen; labelAct in the same row; act below,
  // indented, while open.
  static void FoldOut(bool& isOpen, std::string_view label, const std::function<void()>& act,
                      const std::function<void()>& labelAct = {});
  static void Indent(const std::function<void()>& act);

  // One row of pairs (name, value) of texts: the name labelWidth wide, then
  // ": " + value bodyWidth wide.
  static void Labels(float labelWidth, float bodyWidth, std::span<const std::string> texts);

  // A label (when not empty) and a text field with the number; typed text is
  // read by ReadTypedNumber.
  static void IntField(int& value, std::string_view label, float width = 0, bool isUseFlexibleSpace = true);
  // A slider from leftValue to rightValue (its position taken to the nearest
  // int, halves to even) and a field to type the value; gives the new value.
  static int IntSlider(int param, int leftValue, int rightValue, std::string_view label, float labelWidth,
                       float sliderWidth);

  // A typed number: "-" anywhere makes it negative; everything but letters,
  // digits and blanks is dropped; the rest read as a decimal integer ("1-2"
  // and "-12" give -12, "3.5" gives 35). None when nothing is left or the rest
  // is no number.
  static std::optional<int> ReadTypedNumber(std::string_view text);
};

}  // namespace Rekkon
