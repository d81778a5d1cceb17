#pragma once
// The display text of a value, as logs, CSV cells and joined lists show it:
// numbers in the invariant form (shortest text that reads back to the same
// float), bools as "True"/"False", named enumerations by name, types with a
// ToString() member through it, and an absent text as empty.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"

std::string DisplayText(float value);
std::string DisplayText(double value);
inline std::string DisplayText(bool value) { return value ? "True" : "False"; }
inline std::string DisplayText(std::string_view value) { return std::string(value); }
inline std::string DisplayText(const std::string& value) { return value; }
inline std::string DisplayText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string DisplayText(std::nullptr_t) { return {}; }
inline std::string DisplayText(char value) { return std::string(1, value); }

template <class T>
  requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
std::string DisplayText(T value) {
  return std::to_string(value);
}

template <engine::NamedEnum E>
std::string DisplayText(E value) {
  return engine::EnumName(value);
}

template <class T>
  requires requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
  }
std::string DisplayText(const T& value) {
  return value.ToString();
}
