#include "framework/core/NetFormat.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Exceptions.h"

namespace {

[[noreturn]] void Broken(std::string_view format) {
  throw engine::ArgumentException("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

std::string Digits(std::int64_t value) {
  std::uint64_t u = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return std::to_string(u);
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

std::string PadLeft(std::string s, size_t width, char c) {
  if (s.size() < width) s.insert(0, width - s.size(), c);
  return s;
}

std::string Custom(std::int64_t value, std::string_view pattern) {
  size_t first = pattern.find_first_of("0#");
  size_t last = pattern.find_last_of("0#");
  if (first == std::string_view::npos) return std::string(pattern);
  std::string_view prefix = pattern.substr(0, first);
  std::string_view body = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);
  bool grouped = body.find(',') != std::string_view::npos;
  // Placeholders left of the first '0' show digits only when there are some.
  size_t firstZero = body.find('0');
  size_t minDigits = 0;
  if (firstZero != std::string_view::npos)
    for (size_t i = firstZero; i < body.size(); ++i)
      if (body[i] == '0' || body[i] == '#') ++minDigits;
  std::string digits = Digits(value);
  if (digits == "0" && minDigits == 0) digits.clear();
  digits = PadLeft(digits, minDigits, '0');
  if (grouped) digits = Group(digits);
  std::string out(prefix);
  if (value < 0) out += '-';
  out += digits;
  out += suffix;
  return out;
}

}  // namespace

std::string NetFormat::FormatValue(std::int64_t value, std::string_view f) {
  if (f.empty()) return std::to_string(value);
  char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
  std::string_view rest = f.substr(1);
  bool standard = std::string_view("DNFXG").find(kind) != std::string_view::npos && rest.size() <= 2;
  for (char c : rest)
    if (!std::isdigit(static_cast<unsigned char>(c))) standard = false;
  if (!standard) return Custom(value, f);
  int precision = rest.empty() ? -1 : std::atoi(std::string(rest).c_str());
  std::string sign = value < 0 ? "-" : "";
  switch (kind) {
    case 'D':
      return sign + PadLeft(Digits(value), precision < 0 ? 0 : static_cast<size_t>(precision), '0');
    case 'N':
    case 'F': {
      int decimals = precision < 0 ? 2 : precision;
      std::string whole = kind == 'N' ? Group(Digits(value)) : Digits(value);
      return sign + whole + (decimals > 0 ? "." + std::string(static_cast<size_t>(decimals), '0') : "");
    }
    case 'X': {
      static const char* hex = f[0] == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
      std::uint64_t u = static_cast<std::uint64_t>(value);
      if (value < 0 && value >= INT32_MIN) u &= 0xFFFFFFFFull;
      std::string s;
      do {
        s.insert(s.begin(), hex[u & 15]);
        u >>= 4;
      } while (u);
      return PadLeft(s, precision < 0 ? 0 : static_cast<size_t>(precision), '0');
    }
    default:
      return std::to_string(value);
  }
}

std::string NetFormat::Format(std::string_view format, std::int64_t arg0) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      Broken(format);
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
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) Broken(format);
    std::string_view item = format.substr(i + 1, close - i - 1);
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view itemFormat = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    size_t comma = head.find(',');
    std::string_view index = head.substr(0, comma);
    while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
    if (index != "0") Broken(format);
    int width = 0;
    if (comma != std::string_view::npos) {
      std::string w(head.substr(comma + 1));
      char* end = nullptr;
      long v = std::strtol(w.c_str(), &end, 10);
      if (w.empty() || (end && *end != '\0' && *end != ' ')) Broken(format);
      width = static_cast<int>(v);
    }
    std::string text = FormatValue(arg0, itemFormat);
    size_t pad = static_cast<size_t>(std::abs(width));
    if (text.size() < pad) {
      if (width > 0)
        text.insert(0, pad - text.size(), ' ');
      else
        text.append(pad - text.size(), ' ');
    }
    out += text;
    i = close;
  }
  return out;
}
