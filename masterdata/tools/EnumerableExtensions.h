#pragma once
// Rekkon.EnumerableExtensions: bounded access, resizing and type filters of
// the master-data tools. Arrays and lists are both std::vector here.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/ObjectExtension.h"
#include "framework/core/PrimitiveTypeExtensions.h"

namespace Rekkon {

class EnumerableExtensions {
 public:
  EnumerableExtensions() = delete;

  // 0 <= index < the number of elements.
  template <class C>
  static bool IsRange(const C& arr, int index) {
    return PrimitiveTypeExtensions::IsRange(arr, index);
  }

  // The element at index when arr is there and index is in range, else the
  // element type's default.
  template <class C>
  static auto GetOrDefault(const C* arr, int index) {
    using E = std::remove_cvref_t<decltype(*std::begin(*arr))>;
    return arr ? PrimitiveTypeExtensions::GetOrDefault(*arr, index) : E{};
  }
  template <class C>
  static auto GetOrDefault(const C& arr, int index) {
    return PrimitiveTypeExtensions::GetOrDefault(arr, index);
  }

  // The first index whose element satisfies pred, else -1.
  template <class T, class Pred>
  static int FindIndex(const std::vector<T>& arr, Pred pred) {
    for (std::size_t i = 0; i < arr.size(); ++i)
      if (pred(arr[i])) return static_cast<int>(i);
    return -1;
  }

  // Exactly count elements: the first min(count, n) of source, then
  // defaultValue (a negative count gives none).
  template <std::ranges::input_range R, class T>
  static std::vector<T> ToArray(R&& source, int count, const T& defaultValue) {
    std::vector<T> out;
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    out.reserve(wanted);
    for (auto&& item : source) {
      if (out.size() == wanted) break;
      out.push_back(static_cast<T>(item));
    }
    out.resize(wanted, defaultValue);
    return out;
  }

  // A new array of count elements, the rule of ToArray.
  template <class T>
  static std::vector<T> Resize(const std::vector<T>& source, int count, const T& defaultValue) {
    return ToArray(source, count, defaultValue);
  }
  // target becomes ToArray(source, target's old length, defaultValue).
  template <std::ranges::input_range R, class T>
  static void Resize(R&& source, std::vector<T>& target, const T& defaultValue) {
    target = ToArray(std::forward<R>(source), static_cast<int>(target.size()), defaultValue);
  }

  // The objects whose run-time type is exactly T, as T, in order.
  template <class T, std::ranges::viewable_range R>
  static auto WhereType(R&& targets) {
    return ObjectExtension::WhereType<T>(std::forward<R>(targets));
  }
  // For an interface T, the objects implementing it; for a class T, those of
  // classes derived from it (T itself left out); as T, in order.
  template <class T, std::ranges::viewable_range R>
  static auto WhereTypeSubclass(R&& targets) {
    return ObjectExtension::WhereTypeSubclass<T>(std::forward<R>(targets));
  }
  static bool IsImplements(const engine::TypeInfo& target, const engine::TypeInfo& type) {
    return ObjectExtension::IsImplements(target, type);
  }
  static bool HasInterface(const engine::TypeInfo& target, const engine::TypeInfo& type) {
    return ObjectExtension::HasInterface(target, type);
  }

  // text when it has fewer than count characters, else its first count.
  // Characters are counted as UTF-16 units; a character that would be cut in
  // half is left out.
  static std::string SubStringSafe(std::string_view text, int count);
};

}  // namespace Rekkon
