#pragma once
// The shared steps of the ID value-type pattern. Generated types forward to
// these, so every type behaves the same and the rules live in one place.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "masterdata/id/AnyID.h"
#include "masterdata/id/IDJson.h"
#include "masterdata/id/IDSequence.h"

namespace ID::detail {

// The one validity test: the number, read as unsigned, is below the count.
constexpr bool IsInDomain(std::int32_t value, std::int32_t count) {
  return static_cast<std::uint32_t>(value) < static_cast<std::uint32_t>(count);
}

// The value's name, or "Invalid (n)" for an undefined number.
std::string EnumNameOf(std::span<const std::string> names, std::int32_t value);

// The first index whose name equals name exactly, else defaultValue.
std::int32_t ParseName(std::span<const std::string> names, std::string_view name, std::int32_t defaultValue);

// "[{0}] {1}" with the number and the name.
std::string ToStringOf(std::int32_t value, std::string_view enumName);

// An asset's address: prefix, infix and the value's name, one after another
// ("PlaySkin/UI/" "Header" "Default").
std::string AddressOf(std::string_view prefix, std::string_view infix, std::string_view enumName);

// Below 0 becomes 0, then above count - 1 becomes count - 1 (so -1 when the
// type has no values).
constexpr std::int32_t Clamped(std::int32_t value, std::int32_t count) {
  if (value < 0) value = 0;
  if (value > count - 1) value = count - 1;
  return value;
}

// ++ and --: no wrap, no clamp, no check; the int range wraps like the number
// type it stands for instead of overflowing.
constexpr std::int32_t Stepped(std::int32_t value, std::int32_t delta) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
}

// Equal only to a value of exactly the same ID type with the same number.
template <class TSelf, class TOther>
bool Equals(const TSelf& self, const TOther& other) {
  if constexpr (std::is_same_v<TOther, TSelf>)
    return self.IntValue() == other.IntValue();
  else if constexpr (std::is_same_v<TOther, AnyID>)
    return other.Type() == &TSelf::StaticIDType() && other.IntValue() == self.IntValue();
  else
    return false;
}

// A new list of all values 0..N-1.
template <class T>
std::vector<T> MakeList() {
  std::vector<T> out;
  out.reserve(static_cast<std::size_t>(T::Count()));
  for (std::int32_t i = 0; i < T::Count(); ++i) out.push_back(T(i));
  return out;
}

}  // namespace ID::detail
