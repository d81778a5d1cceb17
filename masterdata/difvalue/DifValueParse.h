#pragma once
// Reading the per-difficulty values from text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace DifValue::detail {

// A decimal 32-bit int with an optional sign and blanks around it.
// std::invalid_argument when it is no number, std::overflow_error beyond the range.
std::int32_t ParseInt(std::string_view text);
// A decimal number with an optional sign, fraction and exponent, blanks around it.
float ParseFloat(std::string_view text);
// "True" or "False" in any letter case, blanks around it.
bool ParseBool(std::string_view text);

// Each of texts read by parse (ParseInt, ParseFloat or ParseBool).
template <class Parse>
auto ParseEach(const std::vector<std::string>& texts, Parse parse) {
  std::vector<decltype(parse(std::string_view{}))> out;
  for (const std::string& text : texts) out.push_back(parse(text));
  return out;
}

}  // namespace DifValue::detail
