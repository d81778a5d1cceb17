#pragma once
// Number parsing in the invariant form, whatever the locale: optional blanks
// around, an optional sign, decimal digits ('.' as the decimal point and an
// optional exponent for floats). The Parse forms fail with std::invalid_argument
// on a malformed text and std::out_of_range on an integer beyond 32 bits.
#include <cstdint>
#include <optional>
#include <string_view>

namespace TextParse {

std::optional<std::int32_t> TryInt32(std::string_view text);
std::optional<float> TrySingle(std::string_view text);
std::int32_t Int32(std::string_view text);
float Single(std::string_view text);

}  // namespace TextParse
