/*
 * Implements the name, parsing and text steps that the ID value types share.
 */
#include "masterdata/id/IDValue.h"

namespace ID::detail {

std::string EnumNameOf(std::span<const std::string> names, std::int32_t value) {
  // A negative number fails this test too: -1 read as unsigned is 4294967295, above any count.
  if (IsInDomain(value, static_cast<std::int32_t>(names.size()))) return names[static_cast<std::size_t>(value)];
  return "Invalid (" + std::to_string(value) + ")";
}

std::int32_t ParseName(std::span<const std::string> names, std::string_view name, std::int32_t defaultValue) {
  // A linear search, so with duplicate names the lowest index wins.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<std::int32_t>(i);
  return defaultValue;
}

std::string ToStringOf(std::int32_t value, std::string_view enumName) {
  // Number 3 with the name Hard gives "[3] Hard".
  std::string out = "[" + std::to_string(value) + "] ";
  out += enumName;
  return out;
}

std::string AddressOf(std::string_view prefix, std::string_view infix, std::string_view enumName) {
  std::string out;
  // Reserving the full length first spares the appends from reallocating.
  out.reserve(prefix.size() + infix.size() + enumName.size());
  out += prefix;
  out += infix;
  out += enumName;
  return out;
}

}  // namespace ID::detail
