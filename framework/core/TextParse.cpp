#include "framework/core/TextParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TextParse {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

enum class Outcome { Ok, Malformed, Overflow };

Outcome ParseInt(std::string_view text, std::int32_t& out) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return Outcome::Malformed;
  }
  if (s.empty()) return Outcome::Malformed;
  std::int32_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ptr != s.data() + s.size()) return ec == std::errc::result_out_of_range ? Outcome::Overflow : Outcome::Malformed;
  if (ec == std::errc::result_out_of_range) return Outcome::Overflow;
  if (ec != std::errc()) return Outcome::Malformed;
  out = v;
  return Outcome::Ok;
}

bool ParseFloat(std::string_view text, float& out) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
  }
  if (s.empty()) return false;
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ptr != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too large gives an infinity, too small a zero, as the number reads.
    double d = 0;
    bool tiny;
    if (std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general).ec == std::errc()) {
      tiny = std::fabs(d) < 1.0;
    } else {
      auto e = s.find_first_of("eE");
      tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    }
    bool negative = s.front() == '-';
    float mag = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    out = negative ? -mag : mag;
    return true;
  }
  if (ec != std::errc()) return false;
  out = v;
  return true;
}

}  // namespace

std::optional<std::int32_t> TryInt32(std::string_view text) {
  std::int32_t v;
  if (ParseInt(text, v) == Outcome::Ok) return v;
  return std::nullopt;
}

std::optional<float> TrySingle(std::string_view text) {
  float v;
  if (ParseFloat(text, v)) return v;
  return std::nullopt;
}

std::int32_t Int32(std::string_view text) {
  std::int32_t v = 0;
  switch (ParseInt(text, v)) {
    case Outcome::Ok: return v;
    case Outcome::Overflow: throw std::out_of_range("Value was either too large or too small for an Int32: '" + std::string(text) + "'");
    default: throw std::invalid_argument("The input string '" + std::string(text) + "' was not in a correct format.");
  }
}

float Single(std::string_view text) {
  float v = 0;
  if (!ParseFloat(text, v)) throw std::invalid_argument("The input string '" + std::string(text) + "' was not in a correct format.");
  return v;
}

}  // namespace TextParse
