/*
 * Turns numbers into text. The D, F and custom formats work on a Decimal, so padding and rounding
 * act on exact digit strings; the empty format for a real number takes the shortest round-trip
 * digits from General instead. Composite scans its text once and hands each item's format to
 * Arg::Text, which picks the Format overload for the stored type. Formats that no branch accepts
 * end in Refuse, which throws.
 */
#include "framework/core/NetFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// A decimal number as digit strings: sign, integer digits (no leading zeros,
// "0" for none) and fraction digits.
struct Decimal {
  bool negative = false;
  std::string whole = "0";
  std::string fraction;
};

[[noreturn]] void Refuse(std::string_view what, std::string_view format) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(format) + "\"");
}

Decimal FromInteger(std::int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose magnitude has no
  // signed counterpart.
  std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  d.whole = std::to_string(magnitude);
  return d;
}

// The exact decimal expansion of a finite double.
Decimal FromDouble(double value) {
  Decimal d;
  // signbit also sees the sign of -0.0, which value < 0 would miss.
  d.negative = std::signbit(value);
  // 1074 fraction digits hold every double exactly.
  std::vector<char> buffer(1500);
  // The largest double has 309 integer digits; with the point and 1074 decimals that makes 1384
  // characters, which fit the buffer.
  int n = std::snprintf(buffer.data(), buffer.size(), "%.1074f", std::fabs(value));
  std::string text(buffer.data(), static_cast<std::size_t>(n));
  std::size_t dot = text.find('.');
  d.whole = text.substr(0, dot);
  d.fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  return d;
}

// Adds one unit at the last digit of digits; true when it carries out of it.
bool Increment(std::string& digits) {
  // Walks back from the last digit: "129" becomes "130" and stops, while "99" becomes "00" and
  // reports the carry. An empty string carries at once, which Round relies on when no decimals are
  // kept.
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// Rounds to `decimals` fraction digits, halves away from zero; the fraction
// then has exactly that many digits.
void Round(Decimal& d, std::size_t decimals) {
  if (d.fraction.size() <= decimals) {
    d.fraction.append(decimals - d.fraction.size(), '0');
    return;
  }
  // The first dropped digit alone decides, because the expansion is exact: 0.125 at two decimals
  // gives 0.13, whereas 2.675 is stored slightly below that value and gives 2.67.
  bool up = d.fraction[decimals] >= '5';
  d.fraction.resize(decimals);
  if (!up) return;
  // For 9.99 at one decimal the fraction "9" wraps to "0" and carries, the whole "9" does the
  // same, and the inserted "1" makes 10.0.
  if (Increment(d.fraction)) {
    if (Increment(d.whole)) d.whole.insert(d.whole.begin(), '1');
  }
}

bool IsZero(const Decimal& d) {
  return d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
}

// The number after a standard format letter; `fallback` when there is none.
std::size_t Precision(std::string_view format, std::size_t fallback) {
  std::string_view digits = format.substr(1);
  if (digits.empty()) return fallback;
  std::size_t n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The number must take up the whole remainder, so "F2x" is refused, as is a count above 99.
  if (ec != std::errc() || end != digits.data() + digits.size() || n > 99) Refuse("unsupported number format", format);
  return n;
}

bool IsCustom(std::string_view format) {
  if (format.empty()) return false;
  int dots = 0;
  for (char c : format) {
    if (c == '.') {
      ++dots;
    } else if (c != '0' && c != '#') {
      return false;
    }
  }
  return dots <= 1;
}

std::string Fixed(Decimal d, std::size_t decimals) {
  // The sign is not looked at again after rounding: -0.001 under "F2" gives "-0.00", where Custom
  // would drop the minus.
  Round(d, decimals);
  std::string out = d.negative ? "-" : "";
  out += d.whole;
  if (decimals > 0) out += "." + d.fraction;
  return out;
}

std::string Custom(Decimal d, std::string_view format) {
  std::size_t dot = format.find('.');
  std::string_view wholePart = format.substr(0, dot);
  std::string_view fractionPart = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
  // Every placeholder from the first '0' on forces a digit.
  std::size_t firstZero = wholePart.find('0');
  std::size_t minWhole = firstZero == std::string_view::npos ? 0 : wholePart.size() - firstZero;
  std::size_t maxFraction = fractionPart.size();
  std::size_t minFraction = 0;
  // The last '0' after the point sets the minimum: "0.0#" keeps one to two decimals, so 2 gives
  // "2.0" and 2.25 stays "2.25".
  if (std::size_t last = fractionPart.rfind('0'); last != std::string_view::npos) minFraction = last + 1;

  Round(d, maxFraction);
  while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
  // A zero integer part counts as no digits, so 0.5 is ".5" under "#.##", while "0.##" pads it
  // back to "0.5".
  std::string whole = d.whole == "0" ? "" : d.whole;
  if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');

  // Tested after rounding: -0.004 under "0.00" has only zeros left and loses its sign.
  std::string out = d.negative && !IsZero(d) ? "-" : "";
  out += whole;
  if (!d.fraction.empty()) out += "." + d.fraction;
  return out;
}

// The general text of a double or float: its shortest round-trip digits,
// in exponent form for large and small magnitudes (1E+15, 1E-05).
template <class F>
std::string General(F value, int exponentLimit) {
  char buffer[64];
  // Without a precision, to_chars gives the fewest digits that read back as the same F, so a float
  // has to arrive here as a float.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)ec;
  std::string text(buffer, end);  // [-]d[.ddd]e±XX
  bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  std::size_t e = text.find('e');
  int exponent = std::stoi(text.substr(e + 1));
  std::string digits = text.substr(0, e);
  // Leaves bare digits whose first one is worth ten to the exponent: 1234.5 becomes "12345" with
  // exponent 3.
  if (std::size_t dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);

  std::string out = negative ? "-" : "";
  if (exponent >= exponentLimit || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    if (power.size() < 2) power.insert(0, "0");
    out += std::string("E") + (exponent < 0 ? "-" : "+") + power;
  } else if (exponent < 0) {
    // 0.05 has exponent -2 and digits "5", so one zero goes between the point and the digit.
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // 1200 has digits "12" and four whole places, so two zeros follow; 12.5 has "125" and two, so
    // the point goes after the second digit.
    if (digits.size() <= wholeDigits) {
      out += digits + std::string(wholeDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
    }
  }
  return out;
}

std::string NonFinite(double value) {
  // NaN has to be tested first: it compares false with everything and would otherwise read
  // "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string FormatReal(double value, std::string_view format, const std::string& general) {
  // Settled before the format is looked at, so even an unsupported format yields the name of a
  // non-finite value.
  if (!std::isfinite(value)) return NonFinite(value);
  if (format.empty()) return general;
  char letter = format.front();
  if (letter == 'F' || letter == 'f') return Fixed(FromDouble(value), Precision(format, 2));
  if (IsCustom(format)) return Custom(FromDouble(value), format);
  Refuse("unsupported number format for a real number", format);
}

}  // namespace

std::string NetFormat::Format(std::int64_t value, std::string_view format) {
  if (format.empty()) return std::to_string(value);
  char letter = format.front();
  if (letter == 'D' || letter == 'd') {
    Decimal d = FromInteger(value);
    std::size_t digits = Precision(format, 0);
    if (d.whole.size() < digits) d.whole.insert(0, digits - d.whole.size(), '0');
    return (d.negative ? "-" : "") + d.whole;
  }
  if (letter == 'F' || letter == 'f') return Fixed(FromInteger(value), Precision(format, 2));
  if (IsCustom(format)) return Custom(FromInteger(value), format);
  Refuse("unsupported number format", format);
}

std::string NetFormat::Format(double value, std::string_view format) {
  // Non-finite values must not reach General, since their text has no exponent to split off.
  return FormatReal(value, format, format.empty() && std::isfinite(value) ? General(value, 15) : std::string());
}

std::string NetFormat::Format(float value, std::string_view format) {
  return FormatReal(value, format, format.empty() && std::isfinite(value) ? General(value, 7) : std::string());
}

std::string NetFormat::Arg::Text(std::string_view format) const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return NetFormat::Format(*i, format);
  if (const auto* f = std::get_if<Single>(&value_)) return NetFormat::Format(f->value, format);
  if (const auto* d = std::get_if<double>(&value_)) return NetFormat::Format(*d, format);
  // Strings ignore the format, as .NET does.
  return std::get<std::string>(value_);
}

std::string NetFormat::Composite(std::string_view format, std::initializer_list<Arg> args) {
  std::string out;
  out.reserve(format.size() + 8 * args.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      Refuse("a lone '}' in the composite format", format);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The item ends at the first '}', so its format cannot contain one. "{0:D2}" splits into index
    // "0" and format "D2".
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) Refuse("an unclosed item in the composite format", format);
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::size_t colon = item.find(':');
    std::string_view indexText = item.substr(0, colon);
    std::string_view itemFormat = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    std::size_t index = 0;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must be digits and nothing else: "{}", "{0 }" and "{0,5}" are all refused.
    if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size())
      Refuse("a malformed item in the composite format", format);
    if (index >= args.size()) Refuse("an item without an argument in the composite format", format);
    // The argument's text is not scanned again, so braces inside it stay as they are.
    out += (args.begin() + index)->Text(itemFormat);
    i = close;
  }
  return out;
}
