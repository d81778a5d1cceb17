#pragma once
// Reading the per-difficulty values from text.
#include <cstdint>
#include <string_view>

namespace DifValue::detail {

// A decimal 32-bit int with an optional sign and blanks around it.
// std::invalid_argument when it is no number, std::overflow_error beyond the range.
std::int32_t ParseInt(std::string_view text);
// A decimal number with an optional sign, fraction and exponent, blanks around it.
float ParseFloat(std::string_view text);
// "True" or "False" in any letter case, blanks around it.
bool ParseBool(std::string_view text);

}  // namespace DifValue::detail
