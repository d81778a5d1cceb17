#pragma once
// Composite format texts of the .NET kind ("{0}", "Lv.{0:D2}", "{0,4}",
// "{0:#,0}") with one integer argument, as labels show counters. Standard
// formats D, N, F, X and G with a precision, and custom patterns of '0', '#'
// and ',' with literal text around them. "{{" and "}}" are braces.
#include <cstdint>
#include <string>
#include <string_view>

class NetFormat {
 public:
  // Throws engine::ArgumentException for a broken format text or an index
  // other than 0.
  static std::string Format(std::string_view format, std::int64_t arg0);
  // One value in one format item's format ("D3", "00", "" for plain).
  static std::string FormatValue(std::int64_t value, std::string_view itemFormat);
};
