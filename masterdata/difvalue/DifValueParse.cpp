/*
 * Turns text into ints, floats and flags along one path: blanks are trimmed, numbers have their
 * sign taken off, and what remains must match to its last character. Failures throw with the
 * untrimmed text quoted, so the message shows what content really held.
 */
#include "masterdata/difvalue/DifValueParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace DifValue::detail {
namespace {

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which a plain char can hold.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

[[noreturn]] void NotA(const char* what, std::string_view text) {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not " + what);
}

// Drops a leading sign; returns whether it was a minus.
bool TakeSign(std::string_view& s) {
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    bool minus = s.front() == '-';
    s.remove_prefix(1);
    return minus;
  }
  return false;
}

}  // namespace

std::int32_t ParseInt(std::string_view text) {
  std::string_view s = Trim(text);
  bool minus = TakeSign(s);
  // The sign is already gone, so a first character that is no digit means a second sign, as in
  // "+-5", or no number.
  if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front()))) NotA("an integer", text);
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (ec == std::errc::result_out_of_range) throw std::overflow_error("\"" + std::string(text) + "\" is out of range");
  if (ec != std::errc() || end != s.data() + s.size()) NotA("an integer", text);
  // The negative side reaches one further: "-2147483648" passes while "2147483648" throws.
  const std::uint64_t limit = minus ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) throw std::overflow_error("\"" + std::string(text) + "\" is out of range");
  // Negated in 64 bits, because a magnitude of 2147483648 does not fit a 32-bit int until the
  // minus is applied.
  return minus ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude)) : static_cast<std::int32_t>(magnitude);
}

float ParseFloat(std::string_view text) {
  std::string_view s = Trim(text);
  bool minus = TakeSign(s);
  // std::from_chars would itself accept a minus, "inf" and "nan"; asking for a digit or point
  // first rejects "--5" and "inf".
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.')) NotA("a number", text);
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (end != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) NotA("a number", text);
  if (ec == std::errc::result_out_of_range) {
    // Too large becomes infinity, too small zero.
    double wide = 0;
    std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
    value = std::fabs(wide) >= 1.0 ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return minus ? -value : value;
}

bool ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  auto same = [&](std::string_view word) {
    // Equal lengths keep word[i] in bounds and reject a mere prefix such as "tru". Only the text
    // is lowered, so word must be lower case.
    if (s.size() != word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  // NotA does not return, so no value is needed after it.
  NotA("True or False", text);
}

}  // namespace DifValue::detail
