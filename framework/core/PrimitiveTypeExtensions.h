#pragma once
// Bounded access to arrays and lists, small parsers, overlap tests and colour
// shifts. The range tests and overlap tests allocate nothing: they run on
// per-frame paths (every record lookup, the play's judgement).
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

class PrimitiveTypeExtensions {
 public:
  PrimitiveTypeExtensions() = delete;

  // An opening parenthesis, a captured run without ')', a closing parenthesis.
  static inline const std::string VectorRegex = R"(\(([^)]*)\))";

  // True exactly when 0 <= index < the number of elements.
  template <class C>
  static bool IsRange(const C& arr, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(arr);
  }

  // The element at index, or the element type's default value.
  template <class C>
  static auto GetOrDefault(const C& arr, int index) {
    using E = std::remove_cvref_t<decltype(*std::begin(arr))>;
    return IsRange(arr, index) ? E(arr[static_cast<std::size_t>(index)]) : E{};
  }

  // As GetOrDefault; with a type argument over a list of pointers, the element
  // as that type, none when it is not one.
  template <class T = void, class C>
  static auto GetElement(const C& arr, int index) {
    using E = std::remove_cvref_t<decltype(*std::begin(arr))>;
    if constexpr (std::is_void_v<T>) {
      return GetOrDefault(arr, index);
    } else if constexpr (std::is_pointer_v<E>) {
      return IsRange(arr, index) ? dynamic_cast<T*>(arr[static_cast<std::size_t>(index)]) : static_cast<T*>(nullptr);
    } else if constexpr (requires { std::dynamic_pointer_cast<T>(std::declval<E>()); }) {
      return IsRange(arr, index) ? std::dynamic_pointer_cast<T>(arr[static_cast<std::size_t>(index)]) : std::shared_ptr<T>();
    } else {
      static_assert(std::is_same_v<T, E>, "GetElement<T> needs pointer elements or T the element type");
      return GetOrDefault(arr, index);
    }
  }

  // "(x, y)" and "(x, y, z)" anywhere in text; see the .cpp for the rules.
  static bool TryParseVector2(std::string_view text, engine::Vector2& result);
  static bool TryParseVector3(std::string_view text, engine::Vector3& result);

  // The numbers joined by "," with no blanks; empty for an empty array.
  static std::string ParseString(const std::vector<int>& arr);
  // Every ","-separated piece a 32-bit integer: true and the numbers; else false and none.
  static bool TryParseIntArray(std::string_view text, std::optional<std::vector<int>>& result);
  // text split at every "," (empty pieces kept).
  static bool TryParseStringArray(std::string_view text, std::optional<std::vector<std::string>>& result);

  // "#" + code as an HTML colour of 3, 4, 6 or 8 hex digits; else a logged
  // warning and (0, 0, 0, 0).
  static engine::Color ToColor(std::string_view code);

  // Circle and rectangle.
  static bool CheckOverlap(const engine::Rect& rect, const engine::Vector2& point, float radius);
  // Circle at depth 0 and the box spanned by rect1 (depth 0) and rect2 (depth rectDistance).
  static bool CheckOverlap(const engine::Rect& rect1, const engine::Rect& rect2, float rectDistance,
                           const engine::Vector2& point, float radius);
  // Sphere and segment.
  static bool CheckOverlap(const engine::Vector3& circle, float radius, const engine::Vector3& p1,
                           const engine::Vector3& p2);

  // The sum, wrapping as 32-bit integers do.
  static int GetSum(const std::vector<int>& array);

  // Through hue, saturation and value: the shift added to one of them, the
  // result not clamped (alpha 1).
  static engine::Color HueShift(const engine::Color& color, float shift);
  static engine::Color SaturationShift(const engine::Color& color, float shift);
  static engine::Color ValueShift(const engine::Color& color, float shift);
};
